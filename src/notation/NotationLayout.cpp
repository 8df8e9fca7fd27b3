#include "notation/NotationLayout.h"

#include "util/MathUtil.h"
#include "util/PlainTextLines.h"
#include "util/TextEngine.h"

#include <algorithm>

namespace {

TextRunList stackLines(const NotationLayoutContext &context, qreal x, qreal firstBaseline, float lineSpacing)
{
    const TextFont &font = context.getFont();
    const qreal step = TextEngine::lineMetrics(font).height() * lineSpacing;
    const QStringList &paragraphs = context.getParagraphs();
    TextRunList runs;
    runs.reserve(std::max<qsizetype>(paragraphs.size(), 1));
    for (qsizetype i = 0; i < paragraphs.size(); ++i) {
        auto run = std::make_shared<TextRun>(paragraphs.at(i));
        run->setFallbackFont(font);
        run->setX(false, x);
        run->setY(false, firstBaseline + qreal(i) * step);
        run->setLineNumber(int(i));
        runs.append(run);
    }
    // An empty text still has its one empty first run.
    if (runs.isEmpty()) {
        auto run = std::make_shared<TextRun>();
        run->setFallbackFont(font);
        run->setX(false, x);
        run->setY(false, firstBaseline);
        runs.append(run);
    }
    return runs;
}

// The move that aligns a box of left x and width boxWidth within width.
qreal alignmentMove(int alignment, qreal width, qreal boxWidth, qreal x)
{
    switch (alignment) {
    case 1:
        return (width - boxWidth - x) / 2.0;
    case 2:
        return width - boxWidth - x;
    default:
        return 0.0;
    }
}

} // namespace

void NotationLayout::parse(const QString &text, NotationLayoutContext &context)
{
    context.setParagraphs(PlainTextLines::split(text));
}

TextRunList NotationLayout::layoutLines(bool wordWrap, float wrapWidth, float lineSpacing,
                                        NotationLayoutContext &context)
{
    // Lines are not wrapped yet.
    Q_UNUSED(wordWrap);
    Q_UNUSED(wrapWidth);
    return stackLines(context, 0.0, 0.0, lineSpacing);
}

TextRunList NotationLayout::layoutInRegion(const QList<QRect> &regions, float lineSpacing,
                                           NotationLayoutContext &context)
{
    if (regions.isEmpty())
        return layoutLines(false, 0.0f, lineSpacing, context);
    const QRect &first = regions.first();
    const qreal ascent = TextEngine::lineMetrics(context.getFont()).ascent;
    return stackLines(context, first.x(), first.y() + ascent, lineSpacing);
}

QRect NotationLayout::textBounds(bool antiAliasing, const TextFont &font, const TextRunList &runs,
                                 const NotationLayoutContext &context)
{
    // Layout is device independent: neither the hint nor the font changes
    // what the runs measure.
    Q_UNUSED(antiAliasing);
    Q_UNUSED(font);
    Q_UNUSED(context);
    if (runs.isEmpty())
        return {};
    QRectF united = runs.first()->bounds2D();
    for (qsizetype i = 1; i < runs.size(); ++i)
        united = united.united(runs.at(i)->bounds2D());
    return QRect(MathUtil::toInt(united.x()), MathUtil::toInt(united.y()), MathUtil::toInt(united.width()),
                 MathUtil::toInt(united.height()));
}

void NotationLayout::alignLines(float width, const TextRunList &runs)
{
    if (width < 1.0f)
        return;
    for (const TextRunPtr &run : runs) {
        if (!run->isAlignSet())
            continue;
        const QRectF box = run->bounds2D();
        const qreal move = alignmentMove(run->getAlign(), width, box.width(), box.x());
        if (move != 0.0)
            run->setX(false, run->getX() + move);
    }
}

void NotationLayout::alignInRegion(const QList<QRect> &regions, int alignment, const TextRunList &runs,
                                   const NotationLayoutContext &context)
{
    Q_UNUSED(context);
    for (const TextRunPtr &run : runs) {
        if (!run->isAlignSet())
            run->setAlign(alignment);
    }
    if (regions.isEmpty())
        return;
    // The lines all stand in the first region.
    const QRect &region = regions.first();
    if (region.width() < 1)
        return;
    for (const TextRunPtr &run : runs) {
        const QRectF box = run->bounds2D();
        const qreal move = alignmentMove(run->getAlign(), region.width(), box.width(), box.x() - region.x());
        if (move != 0.0)
            run->setX(false, run->getX() + move);
    }
}
