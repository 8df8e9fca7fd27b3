/*
 * Names the paper of a page: a standard size when Qt finds a near match, else one made of the
 * rounded points.
 */
#include "export/PsDocumentSetup.h"

#include "util/MathUtil.h"

#include <QPageSize>

QString PsDocumentSetup::mediaName(const QSizeF &size)
{
    // A page of 792 x 612 is looked up as 612 x 792 and gives "Letter".
    QSizeF portrait = size;
    if (portrait.width() > portrait.height())
        portrait.transpose();
    const QPageSize::PageSizeId id = QPageSize::id(portrait, QPageSize::Point, QPageSize::FuzzyMatch);
    if (id != QPageSize::Custom)
        return QPageSize::key(id);
    return QStringLiteral("Custom%1x%2").arg(MathUtil::roundToLong(portrait.width()))
        .arg(MathUtil::roundToLong(portrait.height()));
}
