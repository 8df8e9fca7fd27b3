/*
 * Turns the alignment words and two sizes into one transform. The words choose which side sets the
 * common scale; the small predicates then classify the alignment, and offsetShare turns their
 * answers into 0, 0.5 or 1 of the length left over on the other axis.
 */
#include "util/ViewBoxFitter.h"

#include "util/TransformUtil.h"

#include <QRegularExpression>

namespace {

bool startsWithMinX(const QString &align)
{
    return align == u"xminymin" || align == u"xminymid" || align == u"xminymax";
}

bool startsWithMidX(const QString &align)
{
    return align == u"xmidymin" || align == u"xmidymid" || align == u"xmidymax";
}

bool endsWithMinY(const QString &align)
{
    return align == u"xminymin" || align == u"xmidymin" || align == u"xmaxymin";
}

bool endsWithMidY(const QString &align)
{
    return align == u"xminymid" || align == u"xmidymid" || align == u"xmaxymid";
}

// The share of the leftover length the alignment puts before the box.
double offsetShare(bool atMin, bool atMid)
{
    // Neither min nor mid leaves 1.0, so max has no test of its own.
    if (atMin)
        return 0.0;
    return atMid ? 0.5 : 1.0;
}

} // namespace

QTransform ViewBoxFitter::fit(const QRectF &viewBox, double viewportWidth, double viewportHeight,
                              const QString &preserveAspectRatio)
{
    const double boxWidth = viewBox.width();
    const double boxHeight = viewBox.height();
    // Written as negated tests so that NaN is caught too; such a box never reaches the divisions
    // below.
    if (!(boxWidth > 0.0) || !(boxHeight > 0.0))
        return QTransform();
    const double width = viewportWidth > 0.0 ? viewportWidth : boxWidth;
    const double height = viewportHeight > 0.0 ? viewportHeight : boxHeight;

    static const QRegularExpression blanks(QStringLiteral("[ \\t\\r\\n]+"));
    const QStringList words = preserveAspectRatio.split(blanks, Qt::SkipEmptyParts);
    qsizetype next = 0;
    if (next < words.size() && words.at(next).toLower() == u"defer")
        ++next;
    const QString align = next < words.size() ? words.at(next++).toLower() : QStringLiteral("xmidymid");
    const bool slice = next < words.size() && words.at(next).toLower() == u"slice";

    double scaleX = 0.0;
    double scaleY = 0.0;
    double moveX = -viewBox.x();
    double moveY = -viewBox.y();
    if (align == u"none") {
        scaleX = width / boxWidth;
        scaleY = height / boxHeight;
    } else {
        // Meet ends up with the smaller of the two possible scales, slice with the larger. With
        // equal ratios both are the same and the leftover is 0.
        const bool boxNarrower = boxWidth / boxHeight < width / height;
        if ((boxNarrower && !slice) || (!boxNarrower && slice)) {
            scaleX = scaleY = height / boxHeight;
            // In view box units, since the move comes before the scaling; negative when the
            // viewport has room to spare. Box 100 by 100 in 400 by 200 with meet and xMidYMid:
            // scale 2, leftover 100 - 400 * 100 / 200 = -100, so moveX grows by 50 and the box
            // lands on 100 to 300.
            const double leftover = boxWidth - width * boxHeight / height;
            moveX -= leftover * offsetShare(startsWithMinX(align), startsWithMidX(align));
        } else {
            scaleX = scaleY = width / boxWidth;
            const double leftover = boxHeight - height * boxWidth / width;
            moveY -= leftover * offsetShare(endsWithMinY(align), endsWithMidY(align));
        }
    }
    QTransform fitting = TransformUtil::scaling(scaleX, scaleY);
    TransformUtil::concatenate(fitting, TransformUtil::translation(moveX, moveY));
    return fitting;
}
