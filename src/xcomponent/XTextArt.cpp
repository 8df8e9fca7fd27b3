/*
 * Keeps a text element as one glyph outline in own coordinates, with a cached copy of it mapped
 * through the element transform. A layout change arrives at layoutChanged(), which rebuilds the
 * outline and then the mapped copy; bounds, nodes and shape are read from these two paths.
 * Painting goes run by run for marked-up text under the full transform, and through the outline
 * otherwise. Code that assigns outlinePath must also refresh or reset transformedOutline, because
 * nothing else ties the two together.
 */
#include "xcomponent/XTextArt.h"

#include "notation/TextRun.h"
#include "util/AreaUtil.h"
#include "util/GraphicUtilities.h"
#include "util/MathUtil.h"
#include "util/PlainTextLines.h"
#include "util/TextEngine.h"
#include "util/TransformUtil.h"

#include <QPainter>
#include <QPen>

// --- Construction -----------------------------------------------------------------

XTextArt::XTextArt()
{
    initialiseArtDefaults();
    antiAliasing = true;
}

XTextArt::XTextArt(float lineSpacing, bool syntax, bool antiAliasing, const TextFont &pixelFont,
                   const TextFont &pointFont, const GeneralPath &outlinePath, const TextRunList &layoutLines,
                   const QStringList &lines, const QString &text)
    : XText(0, lineSpacing, syntax, antiAliasing, pixelFont, pointFont, layoutLines, lines, text)
    , outlinePath(outlinePath)
{
    initialiseArtDefaults();
}

void XTextArt::initialiseArtDefaults()
{
    // Both paints are written to the fields directly, since the setters may refuse a null
    // depending on what the other paint holds at that moment.
    strokePaint = defaultStrokePaint();
    fillPaint.reset();
    applyTransformAll = true;
    flagReserved = false;
}

QString XTextArt::typeName()
{
    return QStringLiteral("TextArt");
}

// --- XComponent -------------------------------------------------------------------

XComponentPtr XTextArt::clone() const
{
    auto copy = std::make_shared<XTextArt>(getLineSpacing(), isSyntax(), antiAliasing, getPixelFont(),
                                           getPointFont(), outlinePath, getLayoutLines(), getLines(), getText());
    copyAttributesTo(*copy);
    // Copying the attributes sets the outline paint while the copy still
    // has none to fill with, which refuses none: both paints as they are.
    copy->strokePaint = strokePaint;
    copy->fillPaint = fillPaint;
    copy->flagReserved = flagReserved;
    copy->storeClip(getClip());
    // What the outline was laid out with, so that the copy lays out alike.
    if (getAlignment() != 0)
        copy->setAlignment(getAlignment());
    if (!getFlowRegions().isEmpty())
        copy->setFlowRegions(getFlowRegions());
    if (getTextPath())
        copy->setTextPath(getTextPath());
    // Comes last, so that the cached outline is computed from the transform and outline the copy
    // has ended up with.
    copy->refreshTransformedOutline();
    return copy;
}

QRectF XTextArt::getBounds2D()
{
    const GeneralPathD &outline = getTransformedOutline();
    // Without glyphs there is nothing to measure, so the 1 x 1 placeholder of getBounds() is
    // mapped instead.
    if (outline.isEmpty())
        return QRectF(transform.mapRect(QRectF(getBounds())));
    return outline.getTightBounds();
}

GeneralPath XTextArt::getShape() const
{
    return outlinePath;
}

QString XTextArt::getTypeName() const
{
    return typeName();
}

void XTextArt::setFillPaint(const PaintAgentPtr &paint)
{
    // Order matters when going from stroke only to fill only: set the fill first, then clear the
    // stroke. The other way round the clearing is ignored and the stroke stays.
    if (!paint && !strokePaint)
        return;
    fillPaint = paint;
}

void XTextArt::setStrokePaint(const PaintAgentPtr &paint)
{
    if (!paint && !fillPaint)
        return;
    strokePaint = paint;
}

void XTextArt::setClip(const std::optional<GeneralPath> &newClip)
{
    XComponent::setClip(newClip);
}

GeneralPathD XTextArt::updateShape()
{
    // Refreshes unconditionally: getTransformedOutline() computes only a missing outline, so after
    // a transform change it would answer the old one.
    refreshTransformedOutline();
    return *transformedOutline;
}

QRect XTextArt::getHitBounds()
{
    QRect bounds = GraphicUtilities::integerBounds(transform.mapRect(QRectF(getBounds())));
    // A box at x 10 with width 1 becomes x 8 with width 4, so a thin glyph can still be hit from
    // both sides.
    if (bounds.width() < 4)
        bounds = QRect(bounds.x() - 2, bounds.y(), 4, bounds.height());
    if (bounds.height() < 4)
        bounds = QRect(bounds.x(), bounds.y() - 2, bounds.width(), 4);
    return bounds;
}

void XTextArt::updateNodes()
{
    QList<QPointF> points;
    const QList<int> kinds = GraphicUtilities::collectPathPoints(&points, getTransformedOutline());
    setNodes(points, kinds);
}

void XTextArt::dispose()
{
    XText::dispose();
    outlinePath = GeneralPath(GeneralPath::WIND_NON_ZERO);
    // Reset, not recomputed: a later getTransformedOutline() derives it from the now empty path.
    transformedOutline.reset();
}

// --- XText --------------------------------------------------------------------------

void XTextArt::setText(const QString &value)
{
    XText::setText(value);
    // Told after the base has taken the text; layoutChanged() itself rebuilds without telling the
    // listeners.
    fireChanged();
}

QRect XTextArt::getBounds() const
{
    // The result is in own coordinates, so callers that need page coordinates map it through the
    // transform themselves.
    if (outlinePath.isEmpty())
        return QRect(-1, -1, 1, 1);
    return GraphicUtilities::integerBounds(outlinePath.getBounds2D());
}

void XTextArt::layoutChanged()
{
    rebuildOutline();
}

// --- Outline --------------------------------------------------------------------------

const GeneralPathD &XTextArt::getTransformedOutline()
{
    if (!transformedOutline)
        refreshTransformedOutline();
    // The reference points into the cache: the next refresh changes what it shows, and dispose()
    // ends its life.
    return *transformedOutline;
}

void XTextArt::refreshTransformedOutline()
{
    transformedOutline = TransformUtil::createTransformedShape(transform, outlinePath);
}

void XTextArt::buildOutline()
{
    rebuildOutline();
    fireChanged();
}

void XTextArt::rebuildOutline()
{
    outlinePath = GeneralPath(GeneralPath::WIND_NON_ZERO);
    if (isEmpty()) {
        // Needed for empty text too, or the cached outline would go on showing the previous
        // glyphs.
        refreshTransformedOutline();
        return;
    }
    // Plain text set along a text path; marked-up text is laid out by the
    // notation layout whether or not it has one.
    if (const std::optional<GeneralPath> &along = getPathShape()) {
        outlinePath = *along;
        // The copied shape brings its own winding rule along, so non-zero is set again.
        outlinePath.setWindingRule(GeneralPath::WIND_NON_ZERO);
        refreshTransformedOutline();
        return;
    }
    if (isSyntax()) {
        // The runs a run holds (a matrix's cells) are part of the outline.
        for (const TextRunPtr &run : TextRun::withHeldRuns(getLayoutLines()))
            outlinePath.append(run->getOutline(), false);
    } else {
        appendPlainLines();
    }
    // The clip meets the outline before the transform is applied, so it counts in own coordinates.
    if (getClip() && !outlinePath.isEmpty()) {
        const QPainterPath area
            = AreaUtil::intersect(getClip()->toPainterPath(), outlinePath.toPainterPath(), Qt::WindingFill);
        outlinePath = GeneralPath::fromPainterPath(area);
        outlinePath.setWindingRule(GeneralPath::WIND_NON_ZERO);
    }
    // Under non-zero winding, overlapping contours of the same direction stay filled; odd-even
    // would leave holes where they cross.
    outlinePath.setWindingRule(GeneralPath::WIND_NON_ZERO);
    refreshTransformedOutline();
}

void XTextArt::appendPlainLines()
{
    const TextFont &font = getPixelFont();
    const QStringList &lines = getLines();
    if (!isVertical()) {
        // Line i has its origin at y = i * pitch: with a line height of 20 and spacing 1.5 the
        // pitch is 30, and three lines sit at 0, 30 and 60.
        const qreal pitch = TextEngine::lineMetrics(font).height() * getLineSpacing();
        for (qsizetype i = 0; i < lines.size(); ++i)
            outlinePath.append(TextEngine::glyphOutline(font, lines.at(i), QPointF(0.0, qreal(i) * pitch)), false);
        return;
    }
    const int s = MathUtil::toInt(double(font.size()));
    // The step from column to column; a negative one makes the columns advance to the left.
    int w = MathUtil::toInt(double(s) * double(getLineSpacing()));
    if (!isLeftToRightColumns())
        w = -w;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QStringList characters = PlainTextLines::columnCharacters(lines.at(i));
        for (qsizetype j = 0; j < characters.size(); ++j) {
            const GlyphRun glyphs = TextEngine::layoutLine(font, characters.at(j));
            const double c = glyphs.advance();
            // Apart from rounding this is i * w - c / 2, so each character is centred on its
            // column's axis whatever the sign of w. With w 30 and advance 20, column 0 starts at x
            // -10 and column 1 at 20; with w -30, column 1 starts at -40. Downwards, font size 20
            // gives y 20, 40, 60.
            const int x = MathUtil::toInt(double(i) * w + (w - c) / 2.0 - w * 0.5);
            outlinePath.append(glyphs.outline(QPointF(x, double(j + 1) * s)), false);
        }
    }
}

// --- Painting -------------------------------------------------------------------------

void XTextArt::paintContent(QPainter &graphics, bool flag)
{
    Q_UNUSED(flag);
    if (disposed)
        return;
    // Returns before the background too, so marked-up text without runs or text path leaves no box
    // behind.
    if (isSyntax() && getLayoutLines().isEmpty() && !getPathShape())
        return;
    graphics.save();
    graphics.setRenderHint(QPainter::Antialiasing, antiAliasing);
    graphics.setRenderHint(QPainter::TextAntialiasing, antiAliasing);
    if (hasBackgroundFill()) {
        QPainterPath box;
        box.addRect(QRectF(getBounds()));
        // Filled before the glyphs so that it lies behind them, and mapped as a path so that it
        // turns and scales with the text.
        graphics.fillPath(transform.map(box), backgroundFill);
    }
    if (isLaidOutAsMarkup() && applyTransformAll)
        paintRuns(graphics);
    else
        paintOutlines(graphics);
    graphics.restore();
}

void XTextArt::paintOutlines(QPainter &graphics)
{
    const QPainterPath own = outlinePath.toPainterPath();
    // Marked-up text art whose transform does not apply to all of it paints
    // the outline through the transform, stroke included.
    const bool throughTransform = isLaidOutAsMarkup() && !applyTransformAll;
    const QPainterPath paged = getTransformedOutline().toPainterPath();
    if (fillPaint && fillOpacity > 0.0f) {
        if (applyTransformAll) {
            graphics.save();
            // The true multiplies the element transform onto the painter's current one; replacing
            // it would lose the transform the caller had set up.
            graphics.setTransform(transform, true);
            fillPaint->fill(graphics, own, fillOpacity);
            graphics.restore();
        } else {
            fillPaint->fill(graphics, paged, fillOpacity);
        }
    }
    // The mapped path is drawn with the painter transform left alone, the own path under the
    // element transform. Doing both at once would apply the transform twice.
    if (strokePaint && lineStyle) {
        if (throughTransform) {
            strokePaint->draw(graphics, paged, strokeOpacity, *lineStyle, StrokeControl::Pure);
        } else {
            graphics.save();
            graphics.setTransform(transform, true);
            strokePaint->draw(graphics, own, strokeOpacity, *lineStyle, StrokeControl::Pure);
            graphics.restore();
        }
    }
}

void XTextArt::paintRuns(QPainter &graphics)
{
    graphics.save();
    graphics.setTransform(transform, true);
    // Each run paints itself as art: first every fill, then every outline,
    // so that an outline is never covered by the next run's fill.
    if (fillPaint && fillOpacity > 0.0f) {
        const QBrush fill = fillPaint->getPaint();
        graphics.setOpacity(PaintAgent::effectiveOpacity(fillOpacity));
        for (const TextRunPtr &run : getLayoutLines())
            run->paint(false, fill, QPen(Qt::NoPen), graphics);
    }
    if (strokePaint && lineStyle && strokeOpacity > 0.0f) {
        const QPen pen = lineStyle->createPen(strokePaint->getPaint());
        // setOpacity() replaces the value of the fill pass and does not multiply with it, so each
        // pass sets its own.
        graphics.setOpacity(PaintAgent::effectiveOpacity(strokeOpacity));
        for (const TextRunPtr &run : getLayoutLines())
            run->paint(true, QBrush(), pen, graphics);
    }
    graphics.restore();
}
