#pragma once

#include "util/BasicGeneralPath.h"

#include <QString>
#include <QStringList>

#include <string>

namespace arrowtest {

// "M x y, L x y, C …, Z" with every coordinate in its shortest exact form
// (a negative zero printed as 0), for comparing segment lists exactly.
template <typename Path>
std::string segments(const Path &path)
{
    QStringList parts;
    for (const auto &s : path) {
        QString part;
        switch (s.type) {
        case Path::SEG_MOVETO: part = QStringLiteral("M"); break;
        case Path::SEG_LINETO: part = QStringLiteral("L"); break;
        case Path::SEG_QUADTO: part = QStringLiteral("Q"); break;
        case Path::SEG_CUBICTO: part = QStringLiteral("C"); break;
        default: part = QStringLiteral("Z"); break;
        }
        for (int k = 0; k < s.pointCount; ++k) {
            const QPointF p = s.points[static_cast<std::size_t>(k)];
            for (const double v : {p.x(), p.y()})
                part += QLatin1Char(' ') + QString::number(v == 0.0 ? 0.0 : v, 'g', 17);
        }
        parts << part;
    }
    return parts.join(QStringLiteral(", ")).toStdString();
}

} // namespace arrowtest
