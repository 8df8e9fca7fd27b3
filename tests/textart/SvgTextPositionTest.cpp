/*
 * Runs small SVG bodies through Reading and looks at the first XText that comes out. A position on
 * the text element shows up in the element's transform, while one on a span shows up as markup
 * inside the text.
 */
#include "TextArtReading.h"

#include "xcomponent/XText.h"

#include <gtest/gtest.h>

namespace {

// Null when no element is an XText, so callers assert before using the result.
std::shared_ptr<XText> firstText(const XComponentList &elements)
{
    for (const XComponentPtr &element : elements) {
        if (auto text = std::dynamic_pointer_cast<XText>(element))
            return text;
    }
    return nullptr;
}

} // namespace

// SVG gives x, y, dx and dy of text as lists, one value per character: the
// first value places the text or the span.
TEST(SvgTextPositionTest, ListsOfPositionsPlaceByTheirFirstValue)
{
    struct Case {
        const char *body;
        double x;
        double y;
        const char *markup;
    };
    // 1in gives 96 pixels. A span's absolute position is written relative to the text's own: x 30
    // in a text at 10 gives $x=20, and y 70 in a text at 50 gives $y=20.
    const Case cases[] = {
        {"<text x=\"10 20 30\" y=\"50,60\">abc</text>", 10.0, 50.0, "abc"},
        {"<text x=\" 1in \" y=\"2\">abc</text>", 96.0, 2.0, "abc"},
        {"<text x=\"10\" y=\"50\">a<tspan x=\"30 40\" dx=\"5 3\" dy=\"1, 2\">bc</tspan></text>", 10.0, 50.0,
         "a{$x=20.0;dx=5.0;dy=1.0;$bc}"},
        {"<text x=\"10\" y=\"50\">a<tspan y=\"70 80\">bc</tspan></text>", 10.0, 50.0, "a{$y=20.0;$bc}"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.body);
        Reading reading;
        const auto text = firstText(reading.readSvg(QString::fromUtf8(c.body)));
        ASSERT_TRUE(text) << reading.reason.toStdString();
        EXPECT_EQ(text->getText(), QString::fromUtf8(c.markup));
        EXPECT_NEAR(text->getTransform().dx(), c.x, 1e-4);
        EXPECT_NEAR(text->getTransform().dy(), c.y, 1e-4);
        EXPECT_TRUE(reading.warnings.getText().isEmpty()) << reading.warnings.getText().toStdString();
    }
}

TEST(SvgTextPositionTest, AListWithAnItemThatIsNoLengthIsLeftOutWithAWarning)
{
    // One bad item drops the whole x list, so x is 0 and not the valid 10, while y still counts.
    Reading reading;
    const auto text = firstText(reading.readSvg(QStringLiteral("<text x=\"10 wide\" y=\"50\">abc</text>")));
    ASSERT_TRUE(text) << reading.reason.toStdString();
    EXPECT_NEAR(text->getTransform().dx(), 0.0, 1e-6);
    EXPECT_NEAR(text->getTransform().dy(), 50.0, 1e-6);
    EXPECT_TRUE(reading.warnings.getText().contains(QStringLiteral("\"x\""))) << reading.warnings.getText().toStdString();
}
