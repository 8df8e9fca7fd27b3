/*
 * Reads small zdq and svg documents and checks the pattern paints that come out of them. Patterns
 * are reached in two ways: through the fill of an element that was read, or by id in the reading's
 * context. The difference matters for bounding-box patterns, because an element holds a copy
 * fitted to it while the context gives the pattern as defined. Each reading has its own context,
 * so the repeated id "p" does not clash between cases.
 */
#include "PatternDocument.h"

#include "paint/XPatternPaintAgent.h"
#include "util/GeneralPathD.h"
#include "xcomponent/XCompound.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace patternfmt;

// Gives null both for a missing element and for a fill of another kind, so one check in a test
// covers the two.
std::shared_ptr<XPatternPaintAgent> patternFill(const XComponentPtr &element)
{
    return element ? std::dynamic_pointer_cast<XPatternPaintAgent>(element->getFillPaint()) : nullptr;
}

// Bounds read from lengths (floats).
void expectRect(const QRectF &actual, const QRectF &expected)
{
    // The margin takes up float rounding: 0.1 read as a float is off by about 1.5e-9, which grows
    // to about 3e-7 when multiplied by a side of 200.
    EXPECT_NEAR(actual.x(), expected.x(), 1e-5);
    EXPECT_NEAR(actual.y(), expected.y(), 1e-5);
    EXPECT_NEAR(actual.width(), expected.width(), 1e-5);
    EXPECT_NEAR(actual.height(), expected.height(), 1e-5);
}

} // namespace

TEST(PatternReadTest, ZdqPatternTakesItsAttributes)
{
    DocumentRead reading;
    const XComponentList elements = reading.elements(zdq(QStringLiteral(
        "<define><pattern id=\"p\" patternUnits=\"userSpaceOnUse\" x=\"2\" y=\"3\" width=\"10.5\" height=\"0.5\" "
        "background-fill=\"rgb(255,0,0)\" patternTransform=\"matrix(2, 0, 0, 2, 5, 6)\">"
        "<xrect x=\"0\" y=\"0\" width=\"5\" height=\"5\" fill=\"rgb(0,0,255)\"/>"
        "<xrect x=\"5\" y=\"0\" width=\"5\" height=\"5\" fill=\"rgb(0,255,0)\"/>"
        "</pattern>"
        "<pattern id=\"one\" width=\"20\" height=\"20\"><xrect width=\"5\" height=\"5\"/></pattern></define>"
        "<xrect id=\"a\" x=\"0\" y=\"0\" width=\"100\" height=\"100\" fill=\"url(#p)\"/>"
        "<xrect id=\"b\" x=\"0\" y=\"0\" width=\"100\" height=\"100\" fill=\"url(#one)\"/>")));
    // Only the two page rectangles count, as what stands in define is no page element. It is an
    // ASSERT because the list is indexed below.
    ASSERT_EQ(elements.size(), 2) << reading.reason.toStdString() << reading.warnings.getText().toStdString();

    const auto pattern = patternFill(elements[0]);
    ASSERT_TRUE(pattern);
    EXPECT_EQ(pattern->getId(), QStringLiteral("p"));
    EXPECT_FALSE(pattern->isBoundingBoxUnits());
    expectRect(pattern->getBounds(), QRectF(2, 3, 10.5, 0.5));
    EXPECT_EQ(pattern->getBackground(), QColor(255, 0, 0));
    // The six numbers of matrix() come in the order of QTransform's arguments: scale 2 on both
    // axes, then a shift of 5 and 6.
    EXPECT_EQ(pattern->getTransform(), QTransform(2, 0, 0, 2, 5, 6));
    // Two children make a group, in document order; one is the content itself.
    ASSERT_TRUE(pattern->getContent());
    EXPECT_EQ(pattern->getContent()->getTypeName(), XCompound::typeName());
    EXPECT_EQ(pattern->getContent()->getChildren().size(), 2);
    const auto single = patternFill(elements[1]);
    ASSERT_TRUE(single);
    ASSERT_TRUE(single->getContent());
    // A single child is not wrapped in a group.
    EXPECT_NE(single->getContent()->getTypeName(), XCompound::typeName());
}

// When the tile and the content are in fractions of the bounds of the
// element painted.
TEST(PatternReadTest, BoundingBoxRules)
{
    struct Case
    {
        const char *attributes;
        bool tileUnits;
        bool contentUnits;
    };
    // Without patternUnits the size of the tile decides: 2 x 4 is still read as fractions, 3 x 3
    // as user units. The content units are judged apart from this, so a 20 x 20 tile in user units
    // can have content in fractions. A viewBox switches the content fractions off.
    const Case cases[] = {
        {"width=\"0.2\" height=\"0.2\"", true, false},
        {"width=\"2\" height=\"4\"", true, false},
        {"width=\"3\" height=\"3\"", false, false},
        {"width=\"0.2\" height=\"0.2\" patternUnits=\"userSpaceOnUse\"", false, false},
        {"width=\"20\" height=\"20\" patternContentUnits=\"objectBoundingBox\"", false, true},
        {"width=\"0.2\" height=\"0.2\" patternContentUnits=\"objectBoundingBox\"", true, true},
        {"width=\"0.2\" height=\"0.2\" patternContentUnits=\"objectBoundingBox\" viewBox=\"0 0 10 10\"", true, false},
        // Without both sizes there is no tile rectangle to take as fractions.
        {"width=\"0.2\"", false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.attributes);
        DocumentRead reading;
        // Called for its effect on the context; no element uses the pattern here.
        reading.elements(svg(QStringLiteral("<defs><pattern id=\"p\" %1><rect width=\"1\" height=\"1\"/></pattern>"
                                            "</defs>")
                                 .arg(QLatin1String(c.attributes))));
        // Looked up by id to see the flags as they were read. A fitted copy taken from an element
        // would no longer report bounding-box units.
        const auto pattern = std::dynamic_pointer_cast<XPatternPaintAgent>(reading.context.paint(QStringLiteral("p")));
        ASSERT_TRUE(pattern) << reading.warnings.getText().toStdString();
        EXPECT_EQ(pattern->isTileBoundingBox(), c.tileUnits);
        EXPECT_EQ(pattern->isContentBoundingBox(), c.contentUnits);
    }
}

// Each element gets its own fitted copy, bound to its transform.
TEST(PatternReadTest, BoundingBoxPatternIsFittedToEachElement)
{
    DocumentRead reading;
    const XComponentList elements = reading.elements(svg(QStringLiteral(
        "<pattern id=\"p\" x=\"0.1\" y=\"0.5\" width=\"0.25\" height=\"0.5\" patternContentUnits=\"objectBoundingBox\">"
        "<rect width=\"0.1\" height=\"0.1\"/></pattern>"
        "<rect x=\"20\" y=\"40\" width=\"200\" height=\"100\" fill=\"url(#p)\"/>"
        "<rect x=\"0\" y=\"0\" width=\"40\" height=\"40\" fill=\"url(#p)\"/>")));
    ASSERT_EQ(elements.size(), 2) << reading.reason.toStdString();
    const auto first = patternFill(elements[0]);
    const auto second = patternFill(elements[1]);
    ASSERT_TRUE(first && second);
    // Compares the pointers: two elements must not share one fitted pattern, since their tiles
    // differ.
    EXPECT_NE(first, second);
    // Once fitted, the tile is in user units, so it must not be scaled by the bounds a second
    // time.
    EXPECT_FALSE(first->isBoundingBoxUnits());
    EXPECT_TRUE(first->asksForBinding());
    EXPECT_TRUE(elements[0]->isApplyTransformAll());
    // The offset is added to the element's corner: x is 20 + 0.1 * 200 = 40 and y is 40 + 0.5 *
    // 100 = 90, and the sides are 0.25 * 200 and 0.5 * 100, both 50.
    expectRect(first->getBounds(), QRectF(40, 90, 50, 50));
    expectRect(second->getBounds(), QRectF(4, 20, 10, 20));
    // The content is scaled by the bounds' sides.
    expectRect(first->getContent()->getTransformedShape().getBounds2D(), QRectF(0, 0, 20, 10));
}

// A view box is fitted into the tile: at once for a user-space tile, into
// each fitted tile for a bounding-box one (the content units then play no
// part).
TEST(PatternReadTest, ViewBoxIsFittedIntoTheTile)
{
    // The second pattern asks for content fractions on purpose. If they were applied, its content
    // would be 10 * 160 = 1600 wide instead of fitting the tile.
    DocumentRead reading;
    const XComponentList elements = reading.elements(svg(QStringLiteral(
        "<pattern id=\"user\" patternUnits=\"userSpaceOnUse\" width=\"40\" height=\"20\" viewBox=\"0 0 10 10\">"
        "<rect width=\"10\" height=\"10\"/></pattern>"
        "<pattern id=\"box\" width=\"0.2\" height=\"0.2\" viewBox=\"0 0 10 20\" "
        "patternContentUnits=\"objectBoundingBox\"><rect width=\"10\" height=\"20\"/></pattern>"
        "<rect width=\"100\" height=\"100\" fill=\"url(#user)\"/>"
        "<rect width=\"160\" height=\"70\" fill=\"url(#box)\"/>")));
    ASSERT_EQ(elements.size(), 2) << reading.reason.toStdString();
    const auto user = patternFill(elements[0]);
    ASSERT_TRUE(user);
    // 10 x 10 into 40 x 20, meet and centred: scale 2, moved right by 10.
    expectRect(user->getContent()->getTransformedShape().getBounds2D(), QRectF(10, 0, 20, 20));
    const auto box = patternFill(elements[1]);
    ASSERT_TRUE(box);
    // The tile is 32 x 14; 10 x 20 meets it at scale 0.7, centred.
    expectRect(box->getBounds(), QRectF(0, 0, 32, 14));
    // The smaller of 32 / 10 = 3.2 and 14 / 20 = 0.7 is the scale. The content is then 7 wide,
    // which leaves (32 - 7) / 2 = 12.5 on its left.
    expectRect(box->getContent()->getTransformedShape().getBounds2D(), QRectF(12.5, 0, 7, 14));
}

TEST(PatternReadTest, PatternsThatDefineNothing)
{
    struct Case
    {
        const char *pattern;
        bool warns;
    };
    // A pattern without content is dropped silently, while a width or height of zero or less is
    // dropped with a warning.
    const Case cases[] = {
        {"<pattern id=\"p\" width=\"10\" height=\"10\"/>", false},
        {"<pattern id=\"p\" width=\"0\" height=\"10\"><rect width=\"1\" height=\"1\"/></pattern>", true},
        {"<pattern id=\"p\" width=\"10\" height=\"-1\"><rect width=\"1\" height=\"1\"/></pattern>", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.pattern);
        DocumentRead reading;
        const XComponentList elements = reading.elements(
            svg(QString::fromLatin1(c.pattern) + QStringLiteral("<rect width=\"50\" height=\"50\" fill=\"url(#p)\"/>")));
        // The rectangle that refers to the dropped pattern is still read; it just has no pattern
        // fill.
        ASSERT_EQ(elements.size(), 1) << reading.reason.toStdString();
        EXPECT_FALSE(patternFill(elements[0]));
        EXPECT_FALSE(reading.context.paint(QStringLiteral("p")));
        // Looks for the size warning alone, so other warnings neither satisfy nor break the silent
        // case.
        EXPECT_EQ(reading.warnings.getText().contains(QStringLiteral("not above 0")), c.warns)
            << reading.warnings.getText().toStdString();
    }
}
