/*
 * Lays text out in the element's own coordinates, keeps the result, and paints it through the
 * transform. A changed layout property drops the old lines and runs, then builds plain lines,
 * markup runs or glyphs along a path, in that order of steps. Bounds and the clipped outline are
 * caches over that layout, filled by computeBounds and dropped when the layout or the clip
 * changes. Measuring, wrapping and drawing use the pixel font, so sizes and positions agree. The
 * end of the code converts a text to text art, and text art to a plain shape.
 */
#include "xcomponent/XText.h"

#include "xcomponent/XGenerator.h"
#include "notation/NotationLayout.h"
#include "paint/PaintAgentFactory.h"
#include "util/AreaUtil.h"
#include "util/MathUtil.h"
#include "util/PlainTextLines.h"
#include "util/ShapeBuilder.h"
#include "util/TextEngine.h"
#include "util/TransformUtil.h"
#include "xcomponent/XTextArt.h"

#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>

namespace {

const QString TEXT_TYPE = QStringLiteral("Text");

// Fill opacities from this one on paint opaque.
constexpr float OPAQUE_FILL = 0.99f;

GeneralPath rectangle(const QRect &r)
{
    return ShapeBuilder::rectangle(r.x(), r.y(), r.width(), r.height());
}

// The union of the rectangles, truncated to whole numbers: x and y the
// minima, width and height the differences. Starts from the first rectangle,
// so that lines far from the origin keep their place.
QRect truncatedUnion(const QList<QRectF> &rects)
{
    // The minima below start from the first rectangle, so an empty list has to leave here, with a
    // null rectangle.
    if (rects.isEmpty())
        return {};
    qreal left = rects.first().left();
    qreal top = rects.first().top();
    qreal right = rects.first().right();
    qreal bottom = rects.first().bottom();
    for (const QRectF &r : rects) {
        left = std::min(left, r.left());
        top = std::min(top, r.top());
        right = std::max(right, r.right());
        bottom = std::max(bottom, r.bottom());
    }
    // The width comes from the untruncated edges: edges at 0.6 and 10.7 give x 0 and width 10.
    return QRect(MathUtil::toInt(left), MathUtil::toInt(top), MathUtil::toInt(right - left),
                 MathUtil::toInt(bottom - top));
}

} // namespace

// --- Construction ---------------------------------------------------------------

XText::XText()
    : pointFont(defaultPointFont())
    , pixelFont(defaultPixelFont())
{
    initialiseDefaults();
    // A new text starts with hard edges; afterTransformChange switches smoothing on.
    antiAliasing = false;
}

XText::XText(int alignment, float lineSpacing, bool syntax, bool antiAliasing, const TextFont &pixelFont,
             const TextFont &pointFont, const TextRunList &layoutLines, const QStringList &lines,
             const QString &text)
    : text(text)
    , layoutLines(layoutLines)
    , lines(lines)
    , lineSpacing(lineSpacing)
    , alignment(alignment)
    , pointFont(pointFont)
    , pixelFont(pixelFont)
    , syntax(syntax)
{
    // No bounds or glyph runs exist after this constructor; getBounds and paintContent make them
    // when needed, unless clone copies them in.
    initialiseDefaults();
    this->antiAliasing = antiAliasing;
}

// Writes the fields directly, because the setters act differently here: setStrokePaint would
// replace the fill and setStrokeControl does nothing.
void XText::initialiseDefaults()
{
    strokePaint.reset();
    fillPaint = PaintAgentFactory::createDefaultPaintAgent(QColor(Qt::black));
    strokeControl = STROKE_PRECISE;
    applyTransformAll = true;
}

const TextFont &XText::defaultPointFont()
{
    static const TextFont font(QStringLiteral("Times New Roman"), false, false, 12.0f);
    return font;
}

const TextFont &XText::defaultPixelFont()
{
    static const TextFont font(QStringLiteral("Times New Roman"), false, false, 16.0f);
    return font;
}

// --- XComponent -------------------------------------------------------------------

XComponentPtr XText::clone() const
{
    auto copy = std::make_shared<XText>(alignment, lineSpacing, syntax, antiAliasing, pixelFont, pointFont,
                                        layoutLines, lines, text);
    // Brings over what the constructor does not take, such as orientation and wrapping. The layout
    // results are copied below, so the copy needs no new layout.
    copyAttributesTo(*copy);
    copy->textPath = textPath;
    copy->pathShape = pathShape;
    copy->flowRegions = flowRegions;
    // Stored without setClip, which would also drop bounds and outline and call fireChanged.
    copy->storeClip(getClip());
    copy->bounds = bounds;
    copy->outline = outline;
    copy->descentLeading = descentLeading;
    copy->fillPick = fillPick;
    copy->lineRuns = lineRuns;
    copy->columnRuns = columnRuns;
    return copy;
}

QRectF XText::getBounds2D()
{
    return getTransformedShape().getTightBounds();
}

GeneralPath XText::getShape() const
{
    // Must come before the test of outline: computing the bounds is what fills it. Tested first, a
    // clipped text with no bounds yet would answer with its rectangle.
    const QRect layoutBounds = getBounds();
    if (outline)
        return *outline;
    return rectangle(layoutBounds);
}

QString XText::getTypeName() const
{
    return TEXT_TYPE;
}

int XText::getStrokeControl() const
{
    return STROKE_PRECISE;
}

void XText::setStrokeControl(int)
{
}

// Runs after the base operation in every transform override, even when nothing moves, as in
// translate(0, 0). The layout stays valid, since it is kept in coordinates before the transform.
void XText::afterTransformChange()
{
    antiAliasing = true;
}

void XText::scaleAbout(double sx, double sy, double px, double py)
{
    XComponent::scaleAbout(sx, sy, px, py);
    afterTransformChange();
}

void XText::rotateAbout(double angle, double px, double py)
{
    XComponent::rotateAbout(angle, px, py);
    afterTransformChange();
}

void XText::translate(double dx, double dy)
{
    XComponent::translate(dx, dy);
    afterTransformChange();
}

void XText::rotate(double angle)
{
    XComponent::rotate(angle);
    afterTransformChange();
}

void XText::flipHorizontal(float px, float py)
{
    XComponent::flipHorizontal(px, py);
    afterTransformChange();
}

void XText::shearAbout(double shx, double shy, double px, double py)
{
    XComponent::shearAbout(shx, shy, px, py);
    afterTransformChange();
}

void XText::scale(double sx, double sy)
{
    XComponent::scale(sx, sy);
    afterTransformChange();
}

void XText::flipVertical(float px, float py)
{
    XComponent::flipVertical(px, py);
    afterTransformChange();
}

void XText::shear(double shx, double shy)
{
    XComponent::shear(shx, shy);
    afterTransformChange();
}

void XText::setTransformValues(const QTransform &values)
{
    XComponent::setTransformValues(values);
    afterTransformChange();
}

void XText::setTransform(const std::optional<QTransform> &newTransform)
{
    XComponent::setTransform(newTransform);
    afterTransformChange();
}

void XText::setFillPaint(const PaintAgentPtr &paint)
{
    if (paint)
        fillPaint = paint;
}

void XText::setStrokePaint(const PaintAgentPtr &paint)
{
    setFillPaint(paint);
}

void XText::setArrowStyles(const QList<ArrowStyle> &)
{
}

void XText::copyAttributesTo(XComponent &target) const
{
    XComponent::copyAttributesTo(target);
    // Other targets, such as the shape made in toShape, get the base attributes only.
    if (auto *textTarget = dynamic_cast<XText *>(&target)) {
        textTarget->vertical = vertical;
        textTarget->leftToRightColumns = leftToRightColumns;
        textTarget->lineSpacing = lineSpacing;
        textTarget->wrapWidth = wrapWidth;
        textTarget->wordWrap = wordWrap;
    }
}

void XText::setShape(const GeneralPath &)
{
}

GeneralPathD XText::updateShape()
{
    // With a clip this is the whole clip, even where it reaches past the text; getShape instead
    // gives the clip cut to the layout rectangle.
    if (getClip())
        return TransformUtil::createTransformedShape(transform, *getClip());
    return TransformUtil::createTransformedShape(transform, rectangle(getBounds()));
}

void XText::setClip(const std::optional<GeneralPath> &newClip)
{
    XComponent::setClip(newClip);
    // Both were computed with the old clip. Lines and runs stay, because a clip cuts the result
    // but does not change the layout.
    outline.reset();
    bounds.reset();
    fireChanged();
}

bool XText::hasSeparateTransform() const
{
    return true;
}

void XText::dispose()
{
    XComponent::dispose();
    storeClip(std::nullopt);
    layoutLines.clear();
    lines.clear();
    lineRuns.clear();
    columnRuns.clear();
}

// --- Layout properties --------------------------------------------------------------

void XText::setSyntax(bool value)
{
    syntax = value;
    updateLayout();
}

void XText::setText(const QString &value)
{
    text = value.isNull() ? QStringLiteral("") : value;
    dropLayout();
    // Follows updateLayout, but without its fireChanged call. As dropLayout leaves pathShape
    // alone, each branch has to replace or clear it.
    if (!syntax && !hasTextPath()) {
        computeLines();
        pathShape.reset();
    } else {
        layout();
    }
    layoutChanged();
}

void XText::setLineSpacing(float value)
{
    // NaN is no spacing either.
    if (!(value >= 0.0f))
        return;
    lineSpacing = value;
    updateLayout();
}

void XText::setTextPath(const TextPathRecordPtr &value)
{
    textPath = value;
    updateLayout();
}

void XText::setFont(bool pixelSize, const std::optional<TextFont> &font)
{
    if (font) {
        // The two factors are inverse, so both fonts keep the same height: 16 pixels give 12
        // points, and 9 points give 12 pixels.
        if (pixelSize) {
            pixelFont = *font;
            pointFont = font->withSize(font->size() * 0.75f);
        } else {
            pointFont = *font;
            pixelFont = font->withSize(font->size() * 4.0f / 3.0f);
        }
    }
    updateLayout();
}

void XText::setFlowRegions(const QList<QRect> &value)
{
    // Only markup flows into regions, and there they take the place of wrapWidth; plain lines
    // ignore them.
    flowRegions = value;
    updateLayout();
}

void XText::setWrapWidth(float value)
{
    wrapWidth = value;
    updateLayout();
}

void XText::setWordWrap(bool value)
{
    wordWrap = value;
    updateLayout();
}

void XText::setAlignment(int value)
{
    // Used by markup layout only; plain lines start at x = 0 whatever the value.
    alignment = value;
    updateLayout();
}

void XText::setVertical(bool value)
{
    vertical = value;
    updateLayout();
}

void XText::setLeftToRightColumns(bool value)
{
    leftToRightColumns = value;
    updateLayout();
}

// --- Layout -----------------------------------------------------------------------------

void XText::dropLayout()
{
    // Clears everything derived from the text except pathShape, which the callers replace or clear
    // themselves.
    outline.reset();
    layoutLines.clear();
    lines.clear();
    lineRuns.clear();
    columnRuns.clear();
    bounds.reset();
}

void XText::updateLayout()
{
    dropLayout();
    // This branch computes the bounds at once when it yields something to show; plain lines leave
    // them to the first getBounds call.
    if (syntax || hasTextPath()) {
        layout();
    } else {
        computeLines();
        pathShape.reset();
    }
    layoutChanged();
    fireChanged();
}

void XText::layoutChanged()
{
}

void XText::layout()
{
    // Lines and runs are not cleared on this way out; updateLayout and setText have dropped them
    // before calling.
    if (text.isEmpty()) {
        // No glyphs of an earlier text stay behind on the path.
        pathShape.reset();
        return;
    }
    // Markup wins over a text path: with both set, the path is not used.
    if (syntax) {
        layoutMarkup();
        pathShape.reset();
        if (layoutLines.isEmpty())
            return;
    } else {
        // The lines come first because textAlongPath sets exactly these, wrapped already.
        computeLines();
        if (hasTextPath())
            pathShape = textPath->textAlongPath(lines, pixelFont);
        else
            pathShape.reset();
        layoutLines.clear();
    }
    bounds.reset();
    outline.reset();
    computeBounds();
}

void XText::computeLines()
{
    lines = PlainTextLines::lines(text, pixelFont, wordWrap, wrapWidth);
    // Made together with the lines, so that run i belongs to line i.
    buildGlyphRuns();
}

void XText::buildGlyphRuns()
{
    lineRuns.clear();
    columnRuns.clear();
    // Markup draws its own runs and path text its outline, so neither needs glyph runs.
    if (syntax || hasTextPath())
        return;
    if (!vertical) {
        lineRuns.reserve(lines.size());
        for (const QString &line : lines)
            lineRuns.append(TextEngine::layoutLine(pixelFont, line));
        return;
    }
    // Vertical text needs one run per character, as each is centred by its own advance.
    columnRuns.reserve(lines.size());
    for (const QString &line : lines) {
        QList<GlyphRun> column;
        for (const QString &character : PlainTextLines::columnCharacters(line))
            column.append(TextEngine::layoutLine(pixelFont, character));
        columnRuns.append(column);
    }
}

void XText::layoutMarkup()
{
    NotationLayoutContext context(pixelFont);
    // The text goes in only here; the layout calls below work from what parse leaves in the
    // context, so it has to run first.
    NotationLayout::parse(text, context);
    TextRunList runs = flowRegions.isEmpty()
        ? NotationLayout::layoutLines(wordWrap, wrapWidth, lineSpacing, context)
        : NotationLayout::layoutInRegion(flowRegions, lineSpacing, context);
    // One run with its own alignment is enough to align them all. With alignment 0 and no such
    // run, the runs stay where the layout put them.
    const bool aligned = alignment != 0
        || std::any_of(runs.begin(), runs.end(), [](const TextRunPtr &run) { return run->isAlignSet(); });
    if (aligned) {
        if (!flowRegions.isEmpty()) {
            NotationLayout::alignInRegion(flowRegions, alignment, runs, context);
        } else {
            // Runs without an alignment take the element's; those that set one in the markup keep
            // it.
            for (const TextRunPtr &run : runs) {
                if (!run->isAlignSet())
                    run->setAlign(alignment);
            }
            // Lines align within the measured width of the text, not within wrapWidth: a block 120
            // wide under a wrap width of 508 is centred or pushed right inside 120.
            const QRect measured = NotationLayout::textBounds(antiAliasing, pixelFont, runs, context);
            NotationLayout::alignLines(float(measured.width()), runs);
        }
    }
    layoutLines = runs;
}

// --- Bounds -------------------------------------------------------------------------------

QRect XText::getBounds() const
{
    // computeBounds sets a rectangle in every case, empty text included, so the dereference below
    // holds.
    if (!bounds)
        computeBounds();
    return *bounds;
}

float XText::getDescentLeading() const
{
    // Called for its side effect: descentLeading is set while the bounds are computed. Vertical
    // text gives 0.
    getBounds();
    return descentLeading;
}

void XText::computeBounds() const
{
    QRect result;
    // The cases come in the same order as in paintContent, so the bounds describe what is painted.
    // Keep the two in step.
    if (pathShape) {
        result = pathShape->getBounds2D().toAlignedRect();
    } else if (syntax) {
        if (layoutLines.isEmpty()) {
            result = emptyBounds;
        } else {
            const TextMetrics metrics = TextEngine::lineMetrics(pixelFont);
            descentLeading = float(metrics.descent + metrics.leading);
            QList<QRectF> rects;
            rects.reserve(layoutLines.size());
            for (const TextRunPtr &run : layoutLines)
                rects.append(run->bounds2D());
            result = truncatedUnion(rects);
        }
    } else if (lines.isEmpty()) {
        result = QRect(0, 0, 2, 2);
    } else {
        result = vertical ? verticalBounds() : plainBounds();
    }

    outline.reset();
    // Clip and layout rectangle share the coordinates before the transform, so they can be
    // intersected directly. The bounds shrink to the remaining area, rounded outwards; a clip that
    // misses the text leaves them empty.
    if (getClip()) {
        const QPainterPath area = AreaUtil::intersect(getClip()->toPainterPath(), rectangle(result).toPainterPath(),
                                                      Qt::WindingFill);
        outline = GeneralPath::fromPainterPath(area);
        outline->setWindingRule(GeneralPath::WIND_NON_ZERO);
        result = area.boundingRect().toAlignedRect();
    }
    bounds = result;
}

QRect XText::plainBounds() const
{
    const TextMetrics metrics = TextEngine::lineMetrics(pixelFont);
    descentLeading = float(metrics.descent + metrics.leading);
    const qreal pitch = metrics.height() * lineSpacing;
    QList<QRectF> rects;
    rects.reserve(lines.size());
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // A text made from given lines may have no runs yet, and this const method cannot build
        // them, so the line is measured instead.
        const qreal advance = i < lineRuns.size() ? lineRuns.at(i).advance()
                                                  : TextEngine::advance(pixelFont, lines.at(i));
        // The first baseline lies at y = 0. With ascent 14, height 18 and spacing 1.5 the pitch is
        // 27, so a second line spans 13 to 31 and the union runs from -14 to 31: spacing adds
        // nothing below the last line.
        rects.append(QRectF(0.0, -metrics.ascent + qreal(i) * pitch, advance, metrics.height()));
    }
    return truncatedUnion(rects);
}

int XText::columnPitch() const
{
    // Truncated before and after the spacing is applied: size 16.5 with spacing 1.5 gives 24, not
    // 24.75.
    const int s = MathUtil::toInt(double(pixelFont.size()));
    const int w = MathUtil::toInt(double(s) * double(lineSpacing));
    return leftToRightColumns ? w : -w;
}

QRect XText::verticalBounds() const
{
    const int s = MathUtil::toInt(double(pixelFont.size()));
    const int w = columnPitch();
    descentLeading = 0.0f;
    const int n = int(lines.size());
    int m = 0;
    for (const QString &line : lines)
        m = std::max(m, int(PlainTextLines::columnCharacters(line).size()));
    const float h = float(w) * 0.5f;
    const int width = std::abs(w * n);
    // Column i is centred on x = i * w. With size 16, spacing 1 and three right-to-left columns, w
    // is -16 and the centres are 0, -16 and -32, so x is -48 + 8 = -40 and the width 48 ends at 8.
    // Left to right, the same text spans -8 to 40.
    const int x = leftToRightColumns ? -MathUtil::toInt(double(h)) : w * n - MathUtil::toInt(double(h));
    // The extra half leaves room below the last baseline: five characters of size 16 have
    // baselines from 0 to 64, and the rectangle runs from -16 to 72.
    const int height = MathUtil::toInt(double(s) * (double(m) + 0.5));
    return QRect(x, -s, width, height);
}

// --- Painting -------------------------------------------------------------------------------

void XText::paintContent(QPainter &graphics, bool flag)
{
    Q_UNUSED(flag);
    if (isEmpty() || disposed)
        return;
    graphics.save();
    // Glyph edges follow the text hint, so both hints follow the flag.
    graphics.setRenderHint(QPainter::Antialiasing, antiAliasing);
    graphics.setRenderHint(QPainter::TextAntialiasing, antiAliasing);
    // Filled before the transform is set on the painter, because this outline has already been
    // through it. It also comes before the opacity test, so a text with invisible glyphs keeps its
    // background.
    if (hasBackgroundFill())
        graphics.fillPath(getTransformedShape().toPainterPath(), backgroundFill);
    // Written as a negation so that a NaN opacity paints no glyphs either. The early return has to
    // undo the save above.
    if (!fillPaint || !(fillOpacity > 0.0f)) {
        graphics.restore();
        return;
    }
    const QBrush brush = fillPaint->getPaint();
    graphics.setPen(QPen(brush, 1.0));
    graphics.setBrush(brush);
    // Multiplied into the painter's own opacity: 0.5 on the painter and 0.4 here paint at 0.2.
    if (fillOpacity < OPAQUE_FILL)
        graphics.setOpacity(graphics.opacity() * fillOpacity);
    // Combined with the painter's transform rather than replacing it, so the scale and offset of
    // the view stay in force.
    graphics.setTransform(transform, true);
    if (pathShape) {
        graphics.fillPath(pathShape->toPainterPath(), brush);
    } else if (syntax) {
        for (const TextRunPtr &run : layoutLines)
            run->draw(brush, QPen(Qt::NoPen), graphics);
    } else {
        // The glyph runs go with the lines; they are missing only where the
        // lines were given (the second constructor) or the orientation was
        // copied without a new layout.
        if (vertical ? columnRuns.size() != lines.size() : lineRuns.size() != lines.size())
            buildGlyphRuns();
        if (vertical)
            paintVerticalLines(graphics);
        else
            paintPlainLines(graphics);
    }
    graphics.restore();
}

void XText::paintPlainLines(QPainter &graphics) const
{
    // Has to equal the pitch in plainBounds, or the lines leave their bounds.
    const qreal pitch = TextEngine::lineMetrics(pixelFont).height() * lineSpacing;
    for (qsizetype i = 0; i < lineRuns.size(); ++i)
        lineRuns.at(i).draw(graphics, QPointF(0.0, qreal(i) * pitch));
}

void XText::paintVerticalLines(QPainter &graphics) const
{
    const int s = MathUtil::toInt(double(pixelFont.size()));
    const int w = columnPitch();
    for (qsizetype i = 0; i < columnRuns.size(); ++i) {
        const QList<GlyphRun> &column = columnRuns.at(i);
        for (qsizetype j = 0; j < column.size(); ++j) {
            const qreal c = column.at(j).advance();
            // Reduces to i * w - c / 2, which centres the character on its column for either sign
            // of w: in column 2 with w = -16, an advance of 10 starts at -37 and ends at -27.
            const qreal x = qreal(i) * w + (w - c) / 2.0 - w * 0.5;
            // Characters step down by the font size alone; line spacing widens the columns, not
            // this step.
            column.at(j).draw(graphics, QPointF(x, qreal(j) * s));
        }
    }
}

// --- Conversions -----------------------------------------------------------------------------

std::shared_ptr<XTextArt> XText::toTextArt(const XText &source)
{
    const auto art = std::dynamic_pointer_cast<XTextArt>(XGenerator::findGenerator(XTextArt::typeName()));
    if (!art)
        return art;
    source.copyAttributesTo(*art);
    art->setClip(source.getClip());
    art->setSyntax(source.syntax && !source.pathShape);
    art->setFont(false, source.pointFont);
    // Marked-up text art lays out as the text did.
    art->alignment = source.alignment;
    art->flowRegions = source.flowRegions;
    art->setText(source.text);
    art->setLineSpacing(source.lineSpacing);
    // Comes last, once text, font and spacing are final.
    art->buildOutline();
    return art;
}

XComponentPtr XText::toShape(const XComponent &element)
{
    // Owns the temporary text art for as long as art points to it.
    std::shared_ptr<XTextArt> converted;
    const XTextArt *art = dynamic_cast<const XTextArt *>(&element);
    const auto *text = dynamic_cast<const XText *>(&element);
    // Text art is a text as well, so it is tested first and used as it is, without a conversion.
    if (!art && text) {
        converted = toTextArt(*text);
        if (!converted)
            return {};
        // toTextArt does not hand the text path on, so it is set here, before the outline is read.
        if (text->textPath)
            converted->setTextPath(text->textPath);
        art = converted.get();
    }
    if (!art)
        return {};
    XComponentPtr shape = XGenerator::findGenerator(QStringLiteral("GeomShape"));
    if (!shape)
        return shape;
    art->copyAttributesTo(*shape);
    // Set only for a converted text, where text is not null. Text art keeps the paints copied
    // above.
    if (converted) {
        shape->setFillPaint(text->fillPaint);
        shape->setStrokePaint(nullptr);
    }
    shape->setShape(art->getOutlinePath());
    return shape;
}
