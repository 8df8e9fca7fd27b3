#pragma once

#include "util/BasicGeneralPath.h"

#include <QString>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <string>

namespace geometrytest {

// A compact "M x y, L x y, C …, Z" form of a path, each coordinate printed to
// 6 significant digits, for comparing segment lists in test messages.
template <typename Path>
std::string pathText(const Path &path)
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
            part += QLatin1Char(' ') + QString::number(p.x(), 'g', 6) + QLatin1Char(' ')
                + QString::number(p.y(), 'g', 6);
        }
        parts << part;
    }
    return parts.join(QStringLiteral(", ")).toStdString();
}

} // namespace geometrytest

namespace geometrytest {

// True when the path has exactly the kinds and point counts of `expected` (in
// pathText form) and every coordinate agrees to the 6 significant digits the
// list is written with.
template <typename Path>
bool matchesSegments(const Path &path, const char *expected)
{
    const QStringList parts = QString::fromLatin1(expected).split(QStringLiteral(", "));
    if (parts.size() != path.segmentCount())
        return false;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const QStringList tokens = parts[i].split(QLatin1Char(' '));
        const auto s = path.segment(i);
        const char kinds[] = {'M', 'L', 'Q', 'C', 'Z'};
        if (s.type < 0 || s.type > 4 || tokens[0] != QLatin1Char(kinds[s.type]) || tokens.size() != 1 + 2 * s.pointCount)
            return false;
        for (int k = 0; k < 2 * s.pointCount; ++k) {
            const QPointF p = s.points[static_cast<std::size_t>(k / 2)];
            const double v = k % 2 == 0 ? p.x() : p.y();
            const double e = tokens[k + 1].toDouble();
            if (std::fabs(v - e) > 1e-5 * std::max(1.0, std::fabs(e)))
                return false;
        }
    }
    return true;
}

} // namespace geometrytest
