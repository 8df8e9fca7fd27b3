/*
 * Compares the SVG text written for gradients and patterns with expected strings, or parses it and
 * looks at single elements; nothing is rendered. Small builders make paints with fixed ids, so
 * that references such as url(#G) can be foretold. A paint is then written either alone, as a bare
 * definition, or as the fill of shapes on a page, where definitions and the references to them
 * appear together. Both ways start from an empty WrittenMap, in which the writer keeps what it has
 * already defined, so no result depends on an earlier one.
 */
#include "SvgValuesSupport.h"

#include "export/SvgPaintWriter.h"
#include "format/TransformFormatter.h"
#include "format/WrittenMap.h"
#include "format/XmlSerializer.h"
#include "paint/ColorPaintAgent.h"
#include "paint/LinearGradientPaintAgent.h"
#include "paint/RadialGradientPaintAgent.h"
#include "paint/XPatternPaintAgent.h"

#include <QLocale>

#include <gtest/gtest.h>

using namespace svgvalues;

namespace {

// The line goes from (10, 20.5) to (110, 20.5). The four stops are chosen for their text: one is
// half transparent, and 0.333 does not come out evenly as a percentage. The cycle codes 0, 1 and 2
// are written as pad, reflect and repeat.
PaintAgentPtr linear(const QString &id, int cycleMethod = 0, bool sRGB = true,
                     const QTransform &transform = QTransform())
{
    auto paint = std::make_shared<LinearGradientPaintAgent>(
        10.0f, 20.5f, 110.0f, 20.5f, QList<QColor>{QColor(255, 0, 0), QColor(0, 0, 255, 128), QColor(255, 255, 255), QColor(0, 0, 0)},
        QList<float>{0.0f, 0.25f, 0.333f, 1.0f}, cycleMethod, transform, sRGB);
    paint->setId(id);
    return paint;
}

// The first two numbers are the centre and the next two a point on the rim; no radius is given
// directly. Without a focus the centre takes its place.
std::shared_ptr<RadialGradientPaintAgent> radial(const std::optional<QPointF> &focus)
{
    auto paint = std::make_shared<RadialGradientPaintAgent>(50.0f, 60.0f, 80.0f, 100.0f, focus,
                                                           QList<QColor>{QColor(255, 255, 0), QColor(0, 0, 255)},
                                                           QList<float>{0.0f, 1.0f}, 2);
    paint->setId(QStringLiteral("R"));
    return paint;
}

// Going through writePage gives the definitions inside defs as well as the shapes that refer to
// them.
QString pageOf(const XComponentList &elements)
{
    WrittenMap written;
    return fragment([&](XmlSerializer &out) { writePage(elements, written, out); });
}

// No shape refers to the paint here, so the result is the root element with just what
// writeDefinition adds. A paint that needs no definition leaves the root empty.
QString definitionOf(const PaintAgentPtr &paint)
{
    const RectOutput output;
    WrittenMap written;
    return fragment([&](XmlSerializer &out) { SvgPaintWriter::writeDefinition(paint, output, written, out); });
}

} // namespace

TEST(SvgPaintWriterTest, AGradientUsedTwiceIsDefinedOnceAndReferredToByBoth)
{
    const PaintAgentPtr shared = linear(QStringLiteral("G"));
    const QString text = pageOf({filledRect(0, 0, 10, 10, shared), filledRect(20, 0, 10, 10, shared)});
    // One definition for two rectangles shows that the second use found the first one in the map.
    EXPECT_EQ(elementsNamed(text, QStringLiteral("linearGradient")).size(), 1);
    const QList<XmlElement> rects = elementsNamed(text, QStringLiteral("rect"));
    ASSERT_EQ(rects.size(), 2);
    EXPECT_EQ(rects[0][QStringLiteral("fill")], QStringLiteral("url(#G)"));
    EXPECT_EQ(rects[1][QStringLiteral("fill")], QStringLiteral("url(#G)"));
}

TEST(SvgPaintWriterTest, ALinearGradientWritesItsPointsSpreadInterpolationAndStops)
{
    // German writes a decimal comma, so a number formatted with the default locale would come out
    // as 20,5 and break the SVG. The default is global to the program and has to be put back
    // afterwards; the check in between is an EXPECT, so a mismatch does not keep the test from
    // reaching that line.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const QTransform rotation = QTransform().rotate(30);
    // Surplus digits are cut, not rounded: alpha 128 / 255 = 0.50196 gives 0.501, and 0.333f *
    // 100, just under 33.3 in single precision, gives 33.2%. The opaque stops have colour names
    // and no stop-opacity, while the half-transparent blue is written in hex with its opacity
    // beside it.
    EXPECT_EQ(definitionOf(linear(QStringLiteral("G"), 1, false, rotation)),
              QStringLiteral("<svg xmlns:xlink=\"http://www.w3.org/1999/xlink\">"
                             "<linearGradient id=\"G\" gradientUnits=\"userSpaceOnUse\" x1=\"10.0\" y1=\"20.5\" "
                             "x2=\"110.0\" y2=\"20.5\" gradientTransform=\"")
                  + TransformFormatter::format(rotation)
                  + QStringLiteral("\" spreadMethod=\"reflect\" color-interpolation=\"linearRGB\">"
                                   "<stop stop-color=\"red\" offset=\"0.0%\"/>"
                                   "<stop stop-color=\"#0000ff\" stop-opacity=\"0.501\" offset=\"25.0%\"/>"
                                   "<stop stop-color=\"white\" offset=\"33.2%\"/>"
                                   "<stop stop-color=\"black\" offset=\"100.0%\"/>"
                                   "</linearGradient></svg>"));
    QLocale::setDefault(QLocale::c());

    // sRGB interpolation is SVG's default; pad is written all the same.
    const XmlElement plain = elementsNamed(definitionOf(linear(QStringLiteral("G"))), QStringLiteral("linearGradient")).at(0);
    EXPECT_FALSE(plain.attributes.contains(QStringLiteral("color-interpolation")));
    // The default transform is the identity, which would change nothing and is left out.
    EXPECT_FALSE(plain.attributes.contains(QStringLiteral("gradientTransform")));
    EXPECT_EQ(plain[QStringLiteral("spreadMethod")], QStringLiteral("pad"));
    EXPECT_EQ(elementsNamed(definitionOf(linear(QStringLiteral("G"), 2)), QStringLiteral("linearGradient"))
                  .at(0)[QStringLiteral("spreadMethod")],
              QStringLiteral("repeat"));
}

TEST(SvgPaintWriterTest, ARadialGradientIsCentredOnItsFirstPointAndSeenFromItsFocus)
{
    const XmlElement centred = elementsNamed(definitionOf(radial(std::nullopt)), QStringLiteral("radialGradient")).at(0);
    EXPECT_EQ(centred[QStringLiteral("cx")], QStringLiteral("50.0"));
    EXPECT_EQ(centred[QStringLiteral("cy")], QStringLiteral("60.0"));
    // The focus is written even when the paint has none, with the centre's coordinates.
    EXPECT_EQ(centred[QStringLiteral("fx")], QStringLiteral("50.0"));
    EXPECT_EQ(centred[QStringLiteral("fy")], QStringLiteral("60.0"));
    // The radius is the distance from (50, 60) to (80, 100): the square root of 30 * 30 + 40 * 40
    // is 50.
    EXPECT_EQ(centred[QStringLiteral("r")], QStringLiteral("50.0"));
    EXPECT_EQ(centred[QStringLiteral("gradientUnits")], QStringLiteral("userSpaceOnUse"));
    EXPECT_EQ(centred[QStringLiteral("spreadMethod")], QStringLiteral("repeat"));

    const XmlElement focused =
        elementsNamed(definitionOf(radial(QPointF(55.25, 61.0))), QStringLiteral("radialGradient")).at(0);
    // One decimal is kept and the rest cut, so 55.25 becomes 55.2, not 55.3.
    EXPECT_EQ(focused[QStringLiteral("fx")], QStringLiteral("55.2"));
    EXPECT_EQ(focused[QStringLiteral("fy")], QStringLiteral("61.0"));
}

TEST(SvgPaintWriterTest, BoundingBoxPaintsKeepTheirUnitsAndFractions)
{
    auto gradient = std::make_shared<LinearGradientPaintAgent>(0.0f, 0.0f, 1.0f, 0.5f,
                                                               QList<QColor>{Qt::red, Qt::blue},
                                                               QList<float>{0.0f, 1.0f}, 0);
    // From here on the coordinates are fractions of the filled shape's box: the line runs from its
    // top left corner to the middle of its right edge.
    gradient->setBoundingBoxUnits(true);
    const XmlElement linearElement = elementsNamed(definitionOf(gradient), QStringLiteral("linearGradient")).at(0);
    EXPECT_EQ(linearElement[QStringLiteral("gradientUnits")], QStringLiteral("objectBoundingBox"));
    EXPECT_EQ(linearElement[QStringLiteral("x2")], QStringLiteral("1.0"));
    EXPECT_EQ(linearElement[QStringLiteral("y2")], QStringLiteral("0.5"));

    auto pattern = std::make_shared<XPatternPaintAgent>(filledRect(0, 0, 0.5f, 0.5f, std::make_shared<ColorPaintAgent>(Qt::red)),
                                                        QRectF(0, 0, 0.25, 0.5), QColor(), QTransform());
    // The two flags cover the tile's own rectangle and the coordinates of its content, which SVG
    // keeps in two separate attributes.
    pattern->setBoundingBoxUnits(true, true);
    const XmlElement patternElement = elementsNamed(definitionOf(pattern), QStringLiteral("pattern")).at(0);
    EXPECT_EQ(patternElement[QStringLiteral("patternUnits")], QStringLiteral("objectBoundingBox"));
    EXPECT_EQ(patternElement[QStringLiteral("patternContentUnits")], QStringLiteral("objectBoundingBox"));
    // Pattern numbers have a format of their own: a whole number has no ".0", and 0.25 keeps both
    // decimals. Cut to one decimal as in a gradient, a tile a quarter of the box wide would shrink
    // to 0.2.
    EXPECT_EQ(patternElement[QStringLiteral("x")], QStringLiteral("0"));
    EXPECT_EQ(patternElement[QStringLiteral("width")], QStringLiteral("0.25"));
    EXPECT_EQ(patternElement[QStringLiteral("height")], QStringLiteral("0.5"));
}

TEST(SvgPaintWriterTest, AnObjectPatternHoldsItsBackgroundAndContentAfterTheContentsDefinitions)
{
    // The content has a gradient of its own, so writing the pattern calls for a second definition,
    // which must not end up inside the pattern element.
    const PaintAgentPtr contentFill = linear(QStringLiteral("G"));
    const QTransform scaling = QTransform::fromScale(2, 2);
    auto pattern = std::make_shared<XPatternPaintAgent>(filledRect(2, 3, 10, 10, contentFill), QRectF(5, 5, 20, 25),
                                                        QColor(255, 255, 0, 128), scaling);
    pattern->setId(QStringLiteral("P"));
    const QString text = pageOf({filledRect(0, 0, 100, 100, pattern)});

    const QList<XmlElement> elements = elementsOf(text);
    QStringList names;
    for (const XmlElement &element : elements)
        names.append(element.name);
    // Inside defs: the content's gradient, then the pattern with its
    // background and its content; then the filled rectangle.
    EXPECT_EQ(names, QStringList({"svg", "defs", "linearGradient", "stop", "stop", "stop", "stop", "pattern", "rect",
                                  "rect", "rect"}));
    // Index 7 follows the root, defs, the gradient and its four stops; the background, the content
    // and the filled rectangle come next, at 8, 9 and 10.
    const XmlElement &tile = elements[7];
    EXPECT_EQ(tile[QStringLiteral("id")], QStringLiteral("P"));
    EXPECT_EQ(tile[QStringLiteral("patternUnits")], QStringLiteral("userSpaceOnUse"));
    EXPECT_EQ(tile[QStringLiteral("shape-rendering")], QStringLiteral("geometricPrecision"));
    EXPECT_EQ(tile[QStringLiteral("x")], QStringLiteral("5"));
    EXPECT_EQ(tile[QStringLiteral("y")], QStringLiteral("5"));
    EXPECT_EQ(tile[QStringLiteral("width")], QStringLiteral("20"));
    EXPECT_EQ(tile[QStringLiteral("height")], QStringLiteral("25"));
    EXPECT_EQ(tile[QStringLiteral("patternTransform")], TransformFormatter::format(scaling));
    // User space is SVG's default for patternContentUnits but not for patternUnits, so only the
    // latter has to be written.
    EXPECT_FALSE(tile.attributes.contains(QStringLiteral("patternContentUnits")));
    const XmlElement &background = elements[8];
    // The background is a rectangle of the tile's size, 20 x 25, without x or y. Comparing the
    // whole map also fails on an attribute too many.
    EXPECT_EQ(background.attributes,
              (QMap<QString, QString>{{"stroke", "none"}, {"fill", "#ffff00"}, {"fill-opacity", "0.501"},
                                      {"width", "20.0"}, {"height", "25.0"}}));
    EXPECT_EQ(elements[9][QStringLiteral("fill")], QStringLiteral("url(#G)"));
    EXPECT_EQ(elements[10][QStringLiteral("fill")], QStringLiteral("url(#P)"));
}

TEST(SvgPaintWriterTest, PatternsWithoutContentOrOfThemselvesAreWrittenOnce)
{
    // Neither content nor a valid background colour: the pattern is still written, as an element
    // without children, so that a reference to it has a target.
    auto empty = std::make_shared<XPatternPaintAgent>(nullptr, QRectF(0.5, 0, 12.25, 10), QColor(), QTransform());
    const QString emptyText = definitionOf(empty);
    const QList<XmlElement> emptyElements = elementsOf(emptyText);
    ASSERT_EQ(emptyElements.size(), 2) << emptyText.toStdString();
    EXPECT_EQ(emptyElements[1][QStringLiteral("x")], QStringLiteral("0.5"));
    EXPECT_EQ(emptyElements[1][QStringLiteral("width")], QStringLiteral("12.25"));

    // Content filled with its own pattern: the inner use refers to the
    // pattern being written.
    const std::shared_ptr<XShape> content = filledRect(0, 0, 4, 4, nullptr);
    auto self = std::make_shared<XPatternPaintAgent>(content, QRectF(0, 0, 8, 8), QColor(), QTransform());
    self->setId(QStringLiteral("S"));
    // The pattern needs its content when it is made, so the ring can be closed only afterwards.
    content->setFillPaint(self);
    const QString text = pageOf({filledRect(0, 0, 50, 50, self)});
    // Opens the ring again, because shared pointers that hold each other would never be freed.
    content->setFillPaint(nullptr);
    // The pattern has to be noted as written before its content is; otherwise the inner use would
    // begin the definition anew, without end.
    EXPECT_EQ(elementsNamed(text, QStringLiteral("pattern")).size(), 1) << text.toStdString();
    // Both rectangles, the one inside the tile and the one on the page, refer to the same id.
    for (const XmlElement &rect : elementsNamed(text, QStringLiteral("rect")))
        EXPECT_EQ(rect[QStringLiteral("fill")], QStringLiteral("url(#S)"));

    // Nothing for no paint and for solid colours.
    EXPECT_EQ(definitionOf(nullptr), QStringLiteral("<svg xmlns:xlink=\"http://www.w3.org/1999/xlink\"/>"));
    EXPECT_EQ(definitionOf(std::make_shared<ColorPaintAgent>(Qt::red)),
              QStringLiteral("<svg xmlns:xlink=\"http://www.w3.org/1999/xlink\"/>"));
}
