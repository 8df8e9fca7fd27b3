/*
 * Checks what PaintValueParser makes of attribute text: a paint shared through a cache in the
 * ReadContext, a placeholder for an id that is not a known paint, or null. Some tests go through
 * the "fill" and "stroke" of elements, another calls the parser directly on the context of a
 * finished read. The cache map is then inspected under PaintValueParser::CACHE_KEY to see which
 * texts left an entry.
 */
#include "PaintDocument.h"

#include "format/DelayedPaintAgent.h"
#include "format/PaintValueParser.h"
#include "paint/ColorPaintAgent.h"

#include <gtest/gtest.h>

TEST(PaintValueTest, EqualTextsShareOnePaintWithinARead)
{
    PaintReader reader;
    const XComponentList elements = reader.readContent(QStringLiteral(
        "<rect id=\"a\" fill=\"rgb(1,2,3)\"/><rect id=\"b\" fill=\" rgb(1,2,3) \" stroke=\"rgb(1,2,3)\"/>"
        "<rect id=\"c\" fill=\"Red\"/><rect id=\"d\" fill=\"red\"/><rect id=\"e\" fill=\"#f00\"/>"));
    ASSERT_EQ(elements.size(), 5);
    const PaintAgentPtr shared = elements[0]->getFillPaint();
    ASSERT_TRUE(shared);
    EXPECT_EQ(colorOf(shared), QColor(1, 2, 3));
    // Pointer equality: it is the same object, not an equal one. The spaces around the second text
    // do not matter, so the text is trimmed before the cache is searched.
    EXPECT_EQ(elements[1]->getFillPaint(), shared);
    EXPECT_EQ(elements[1]->getStrokePaint(), shared);

    const PaintAgentPtr upper = elements[2]->getFillPaint();
    const PaintAgentPtr lower = elements[3]->getFillPaint();
    ASSERT_TRUE(upper && lower);
    // The cache key keeps its case, so "Red" and "red" give two objects although both parse to the
    // same colour.
    EXPECT_NE(upper, lower);
    EXPECT_TRUE(upper->equals(*lower));
    EXPECT_EQ(colorOf(upper), QColor(255, 0, 0));
    EXPECT_EQ(colorOf(elements[4]->getFillPaint()), QColor(255, 0, 0));

    const PropertyMapPtr cache = reader.context.checkedMap(PaintValueParser::CACHE_KEY);
    ASSERT_TRUE(cache);
    // Six attribute values leave four entries: "rgb(1,2,3)" used three times, "Red", "red" and
    // "#f00". Equal colours in different spellings are not merged.
    EXPECT_EQ(cache->size(), 4);
    EXPECT_TRUE(cache->contains(QStringLiteral("Red")));
    EXPECT_TRUE(cache->contains(QStringLiteral("red")));

    // Another document gets paints of its own.
    PaintReader other;
    const XComponentList again = other.readContent(QStringLiteral("<rect fill=\"rgb(1,2,3)\"/>"));
    ASSERT_EQ(again.size(), 1);
    EXPECT_NE(again[0]->getFillPaint(), shared);
    EXPECT_TRUE(again[0]->getFillPaint()->equals(*shared));
}

TEST(PaintValueTest, ValueTable)
{
    PaintReader reader;
    // Sets up one id that names a paint and one that names an element; the calls below depend on
    // both being in the context.
    reader.readContent(QStringLiteral("<define><solidColor id=\"c\" color-value=\"blue\"/>"
                                      "<rect id=\"element\"/></define>"));
    ReadContext &context = reader.context;
    // Null stands for no paint as well as for text that cannot be read: empty text, "none" even
    // with spaces around it, hex digits without "#", and rgb with two components.
    EXPECT_FALSE(PaintValueParser::paint(context, QStringLiteral("")));
    EXPECT_FALSE(PaintValueParser::paint(context, QStringLiteral("  none ")));
    EXPECT_FALSE(PaintValueParser::paint(context, QStringLiteral("aabbcc")));
    EXPECT_FALSE(PaintValueParser::paint(context, QStringLiteral("rgb(1,2)")));
    // A reference that is not a paint keeps nothing in the cache.
    EXPECT_FALSE(PaintValueParser::paint(context, QStringLiteral("url(c)")));

    // A known id gives the paint held by the context itself, not a copy.
    EXPECT_EQ(PaintValueParser::paint(context, QStringLiteral("url(#c)")), context.paint(QStringLiteral("c")));
    // Each use of an unknown id gets a placeholder of its own, so such references must not be
    // cached.
    const PaintAgentPtr first = PaintValueParser::paint(context, QStringLiteral("url(#later)"));
    const PaintAgentPtr second = PaintValueParser::paint(context, QStringLiteral("url(#later)"));
    const auto placeholder = std::dynamic_pointer_cast<DelayedPaintAgent>(first);
    ASSERT_TRUE(placeholder);
    EXPECT_NE(first, second);
    EXPECT_EQ(placeholder->getReferenceId(), QStringLiteral("later"));
    EXPECT_EQ(placeholder->getKind(), QStringLiteral("DM"));
    // Until it is resolved the placeholder paints black at 102 / 255 = 40 % opacity.
    EXPECT_EQ(placeholder->getColor().rgba(), QColor(0, 0, 0, 102).rgba());
    EXPECT_FALSE(placeholder->getId().isEmpty());
    // An id that names an element, not a paint, is waited for as well.
    EXPECT_TRUE(std::dynamic_pointer_cast<DelayedPaintAgent>(
        PaintValueParser::paint(context, QStringLiteral("url(#element)"))));

    // Neither null results nor references have left an entry, and the "blue" of the solidColor has
    // not either. The map itself may be absent, so both states are accepted.
    const PropertyMapPtr cache = context.checkedMap(PaintValueParser::CACHE_KEY);
    EXPECT_TRUE(!cache || cache->isEmpty());
}

TEST(PaintValueTest, NoneClearsAndAnErrorLeavesTheAttributeOut)
{
    PaintReader reader;
    // The value 300 is above the 255 a channel can hold. The error costs only that attribute: the
    // element is still read, and so is the one after it.
    const XComponentList elements = reader.readContent(QStringLiteral(
        "<rect id=\"none\" fill=\"none\"/><rect id=\"bad\" fill=\"rgb(300,0,0)\"/><rect id=\"page\"/>"));
    ASSERT_EQ(elements.size(), 3);
    EXPECT_FALSE(elements[0]->getFillPaint());
    // The attribute is left out: the element keeps the fill it had.
    EXPECT_FALSE(reader.element(QStringLiteral("bad"))->getFillPaint());
    const PropertyMapPtr cache = reader.context.checkedMap(PaintValueParser::CACHE_KEY);
    // A text that fails to parse must not occupy the cache.
    EXPECT_TRUE(!cache || !cache->contains(QStringLiteral("rgb(300,0,0)")));
    // The warning names both the attribute and the element, which lets the author of a document
    // find the place.
    EXPECT_TRUE(reader.warnings.getText().contains(QStringLiteral("\"fill\" of element \"rect\"")));
}
