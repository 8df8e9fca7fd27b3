/*
 * Builds small outlines around (0, 0) and turns them into shared arrowheads, arrow styles and
 * preview images. A name picks the outline, which becomes an arrowhead anchored at the origin; the
 * predefined style lists all refer to one set of heads built on first use. Previews copy each
 * style, place the copy on a straight line and paint it there, so the caller's styles keep their
 * own placement.
 */
#include "xcomponent/ArrowheadFactory.h"

#include "paint/PaintAgentFactory.h"
#include "util/ShapeBuilder.h"
#include "xcomponent/XComponent.h"

#include <QPainter>

namespace {

// The rotation of a head at the start of a line, pointing back over it.
constexpr float kBackwards = 3.1415927f;

// Each arm starts at the tip with its own moveTo, so the head is two open sub-paths without an
// edge at the back. Length 10 and width 8 give arms to (-10, 4) and (-10, -4).
GeneralPath chevron(double length, double width)
{
    GeneralPath path;
    path.moveTo(0, 0);
    path.lineTo(-length, width / 2);
    path.moveTo(0, 0);
    path.lineTo(-length, -width / 2);
    return path;
}

// Two chevrons of half the length in a row. Length 16 puts the tips at x = 0 and x = -8 and the
// arm ends at x = -8 and x = -16.
GeneralPath doubleChevron(double length, double width)
{
    GeneralPath path;
    path.moveTo(0, 0);
    path.lineTo(-length / 2, width / 2);
    path.moveTo(0, 0);
    path.lineTo(-length / 2, -width / 2);
    path.moveTo(-length / 2, 0);
    path.lineTo(-length, width / 2);
    path.moveTo(-length / 2, 0);
    path.lineTo(-length, -width / 2);
    return path;
}

GeneralPath triangle(double length, double width)
{
    GeneralPath path;
    path.moveTo(0, 0);
    path.lineTo(-length, width / 2);
    path.lineTo(-length, -width / 2);
    path.closePath();
    return path;
}

GeneralPath headShape(const QString &name, double length, double width)
{
    if (name == QLatin1String("circle"))
        return ShapeBuilder::ellipse(-length / 2, -width / 2, length, width);
    // The bar has no extent along the line, so length is ignored: width 8 runs from (0, -4) to (0,
    // 4).
    if (name == QLatin1String("verbar"))
        return ShapeBuilder::line(0, -width / 2, 0, width / 2);
    // Length serves both directions and width is ignored: length 8 runs from (4, -4) to (-4, 4).
    if (name == QLatin1String("slash"))
        return ShapeBuilder::line(length / 2, -length / 2, -length / 2, length / 2);
    if (name == QLatin1String("arrow"))
        return chevron(length, width);
    if (name == QLatin1String("doublearrow"))
        return doubleChevron(length, width);
    if (name == QLatin1String("triangle"))
        return triangle(length, width);
    if (name == QLatin1String("square"))
        return ShapeBuilder::rectangle(-length / 2, -width / 2, length, width);
    return chevron(length, width);
}

QList<ArrowheadPtr> makePredefined()
{
    // White covers what was drawn under the head, such as the line itself, where PAINT_NONE would
    // let it show through.
    const QColor own(Qt::white);
    const int outline = Arrowhead::PAINT_OUTLINE;
    const int none = Arrowhead::PAINT_NONE;
    const int mine = Arrowhead::PAINT_OWN;
    // The order fixes the index of each head, and the style lists below follow it, so inserting a
    // head shifts the entries after it.
    return {
        ArrowheadFactory::createArrowhead(QStringLiteral("circle"), 4, 4, mine, own, outline, QColor()),
        ArrowheadFactory::createArrowhead(QStringLiteral("circle"), 4, 4, outline, QColor(), none, QColor()),
        ArrowheadFactory::createArrowhead(QStringLiteral("arrow"), 10, 8, none, QColor(), outline, QColor()),
        ArrowheadFactory::createArrowhead(QStringLiteral("doublearrow"), 16, 8, none, QColor(), outline, QColor()),
        ArrowheadFactory::createArrowhead(QStringLiteral("triangle"), 10, 8, none, QColor(), outline, QColor()),
        ArrowheadFactory::createArrowhead(QStringLiteral("triangle"), 10, 8, outline, QColor(), outline, QColor()),
        ArrowheadFactory::createArrowhead(QStringLiteral("triangle"), 10, 8, mine, own, outline, QColor()),
        ArrowheadFactory::createArrowhead(QStringLiteral("square"), 6, 6, mine, own, outline, QColor()),
        ArrowheadFactory::createArrowhead(QStringLiteral("slash"), 8, 8, none, QColor(), outline, QColor()),
        ArrowheadFactory::createArrowhead(QStringLiteral("verbar"), 8, 8, none, QColor(), outline, QColor()),
    };
}

} // namespace

ArrowheadPtr ArrowheadFactory::createArrowhead(const QString &name, double length, double width,
                                               int fillMode, const QColor &fillPaint, int outlineMode,
                                               const QColor &outlinePaint)
{
    return std::make_shared<const Arrowhead>(headShape(name, length, width), QPointF(0, 0), fillMode,
                                             fillPaint, outlineMode, outlinePaint);
}

const QList<ArrowheadPtr> &ArrowheadFactory::getPredefinedArrowheads()
{
    // Built on the first call and kept from then on, so the returned reference stays valid for
    // callers that hold it.
    static const QList<ArrowheadPtr> heads = makePredefined();
    return heads;
}

QList<ArrowStyle> ArrowheadFactory::getPredefinedArrowStyles()
{
    QList<ArrowStyle> styles;
    for (const ArrowheadPtr &head : getPredefinedArrowheads())
        styles.append(ArrowStyle(1.0f, 0.0f, head));
    return styles;
}

QList<QList<ArrowStyle>> ArrowheadFactory::getPredefinedStyleSets()
{
    QList<QList<ArrowStyle>> sets;
    for (const ArrowheadPtr &head : getPredefinedArrowheads()) {
        sets.append({ArrowStyle(1.0f, 0.0f, head)});
        sets.append({ArrowStyle(0.0f, kBackwards, head), ArrowStyle(1.0f, 0.0f, head)});
    }
    return sets;
}

namespace {

// The styles on a black line from x0 to x1 across the middle of a width x
// height transparent image; a null image for an empty set or size.
QImage markersOnLine(const QList<ArrowStyle> &styles, int height, int width, double x0, double x1)
{
    // QImage and QPainter need a real size, so a collapsed preview ends here.
    if (styles.isEmpty() || width <= 0 || height <= 0)
        return QImage();
    // Painted premultiplied, as the painter composes, then converted once.
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    // The image is also null when its memory cannot be obtained, and a painter could not begin on
    // it.
    if (image.isNull())
        return image;
    image.fill(Qt::transparent);

    QPainter graphics(&image);
    graphics.setRenderHint(QPainter::Antialiasing, true);
    // Moves y = 0 to the middle row, so the line and the heads on it need no vertical offset.
    graphics.translate(0, height / 2.0);
    const GeneralPathD line = ShapeBuilder::lineD(x0, 0, x1, 0);
    const GenericStroke &stroke = *XComponent::defaultLineStyle();
    const QBrush black(Qt::black);
    stroke.draw(graphics, line.toPainterPath(), black, StrokeControl::Normalize);

    const PaintAgentPtr paint = PaintAgentFactory::createDefaultPaintAgent(QColor(Qt::black));
    for (const ArrowStyle &style : styles) {
        // Placing changes the style, and the list is the caller's, so a copy is placed.
        ArrowStyle placed = style.copy();
        placed.placeOn(line);
        placed.paintOn(graphics, paint, paint, &stroke, StrokeControl::Normalize);
    }
    // The painter must let go of the image before its pixels are converted.
    graphics.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

} // namespace

QImage ArrowheadFactory::createPreviewImage(const QList<ArrowStyle> &styles, int height, int width,
                                            double margin)
{
    // Width 60 with margin 6 draws the line from x = 6 to x = 54.
    return markersOnLine(styles, height, width, margin, width - margin);
}

QImage ArrowheadFactory::renderMarkers(double shortening, int height, int width, const QList<ArrowStyle> &markers)
{
    // Width 200 with a shortening of 20 ends the line at x = 180, so a marker at position 0.5 sits
    // at x = 90.
    return markersOnLine(markers, height, width, 0.0, width - shortening);
}
