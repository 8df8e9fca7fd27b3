/*
 * Checks references to paints that are defined later in the document, or not at all. An element
 * with such a reference first holds a DelayedPaintAgent, which remembers its targets; after the
 * read it is resolved against the context and the real paint is given to each target. If the
 * definition is missing, the placeholder stays as the element's paint and a warning is written.
 * The last test drives a placeholder by hand to check its target list.
 */
#include "PaintDocument.h"

#include "format/DelayedPaintAgent.h"
#include "paint/LinearGradientPaintAgent.h"
#include "xcomponent/XShape.h"

#include <gtest/gtest.h>

TEST(ForwardReferenceTest, APaintDefinedLaterIsGivenAfterTheRead)
{
    PaintReader reader;
    const XComponentList elements = reader.readContent(QStringLiteral(
        "<rect id=\"filled\" fill=\"url(#g)\" stroke=\"url(#c)\"/>"
        "<g id=\"group\" fill=\"url(#c)\"><rect id=\"m1\"/><g><rect id=\"m2\"/></g></g>"
        "<define><linearGradient id=\"g\" gradientUnits=\"userSpaceOnUse\" x2=\"100\">"
        "<stop/><stop stop-color=\"white\"/></linearGradient>"
        "<solidColor id=\"c\" color-value=\"rgb(9,8,7)\"/></define>"));
    ASSERT_TRUE(reader.reason.isEmpty()) << reader.reason.toStdString();
    ASSERT_EQ(elements.size(), 2);
    const PaintAgentPtr g = reader.context.paint(QStringLiteral("g"));
    const PaintAgentPtr c = reader.context.paint(QStringLiteral("c"));
    ASSERT_TRUE(g && c);
    // Pointers can be compared because the gradient uses userSpaceOnUse; one relative to the
    // element's box would be given as a separate paint.
    EXPECT_EQ(elements[0]->getFillPaint(), g);
    EXPECT_EQ(elements[0]->getStrokePaint(), c);
    EXPECT_EQ(reader.element(QStringLiteral("m1"))->getFillPaint(), c);
    // The group's fill has to reach through the inner group as well, although neither that group
    // nor the shape names a paint.
    EXPECT_EQ(reader.element(QStringLiteral("m2"))->getFillPaint(), c);
    EXPECT_TRUE(reader.warnings.getText().isEmpty()) << reader.warnings.getText().toStdString();
}

TEST(ForwardReferenceTest, AMissingDefinitionWarnsOnceAndLeavesThePlaceholder)
{
    PaintReader reader;
    const XComponentList elements = reader.readContent(
        QStringLiteral("<rect id=\"a\" fill=\"url(#x)\"/><rect id=\"b\" fill=\"url(#x)\" stroke=\"url(#x)\"/>"
                       "<rect id=\"c\" fill=\"url(#pattern)\"/>"
                       // An element the format has no handler for defines nothing.
                       "<define><hatching id=\"pattern\"><rect/></hatching></define>"));
    ASSERT_EQ(elements.size(), 3);
    for (const XComponentPtr &element : elements) {
        const auto placeholder = std::dynamic_pointer_cast<DelayedPaintAgent>(element->getFillPaint());
        ASSERT_TRUE(placeholder) << element->getId().toStdString();
        EXPECT_EQ(placeholder->getColor().rgba(), QColor(0, 0, 0, 102).rgba());
        // Resolved means that the lookup has been done, not that it found a paint.
        EXPECT_TRUE(placeholder->isResolved());
    }
    EXPECT_TRUE(std::dynamic_pointer_cast<DelayedPaintAgent>(elements[1]->getStrokePaint()));
    const QString warnings = reader.warnings.getText();
    // The text must match letter for letter, including its spelling and the two spaces. The id is
    // used three times but reported once.
    EXPECT_EQ(warnings.count(QStringLiteral("Warning> Defination for id  \"x\" is missing.\n")), 1);
    EXPECT_EQ(warnings.count(QStringLiteral("Warning> Defination for id  \"pattern\" is missing.\n")), 1);
    EXPECT_EQ(warnings.count(u'\n'), 2) << warnings.toStdString();
}

TEST(ForwardReferenceTest, TargetsAreKeptOncePerElementAndKind)
{
    auto placeholder = std::make_shared<DelayedPaintAgent>(QStringLiteral("p"));
    auto element = std::make_shared<XShape>();
    auto other = std::make_shared<XShape>();
    placeholder->addTarget(DelayedPaintAgent::FILL, element);
    placeholder->addTarget(DelayedPaintAgent::FILL, element);
    placeholder->addTarget(DelayedPaintAgent::STROKE, element);
    placeholder->addTarget(DelayedPaintAgent::FILL, other);
    placeholder->addTarget(DelayedPaintAgent::FILL, nullptr);
    // Five calls leave three targets: fill and stroke of one element and fill of the other. The
    // repeated fill and the null element are dropped.
    EXPECT_EQ(placeholder->targetCount(), 3);

    PaintReader reader;
    reader.readContent(QStringLiteral("<solidColor id=\"p\" color-value=\"red\"/>"));
    // The test gives up its hold on one target before resolving; the remaining element must still
    // get both paints.
    other.reset();
    placeholder->resolve(reader.context);
    const PaintAgentPtr red = reader.context.paint(QStringLiteral("p"));
    EXPECT_EQ(element->getFillPaint(), red);
    EXPECT_EQ(element->getStrokePaint(), red);

    // Resolving again changes nothing.
    element->setFillPaint(nullptr);
    placeholder->resolve(reader.context);
    EXPECT_FALSE(element->getFillPaint());
}
