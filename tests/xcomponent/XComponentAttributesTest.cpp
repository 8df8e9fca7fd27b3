/*
 * Checks the attributes of an element over its life: the values it starts with, what its setters
 * accept, what copying and cloning carry over, and what disposal leaves behind. Each test builds
 * its own shapes, so they share nothing but the default paint, style and colour that XComponent
 * hands out. The copying test uses a LoggingShape as target, whose overridden setters record the
 * order in which copyAttributesTo reaches them. Paints, styles and filters are compared as
 * pointers, so those checks ask for the same object and not for an equal one.
 */
#include "TestElements.h"

#include "paint/PaintAgentFactory.h"
#include "stroke/StrokeFactory.h"
#include "util/ShapeBuilder.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(XComponentAttributes, NewElementDefaults)
{
    auto a = TestShape::rectangle(0, 0, 10, 10);
    auto b = TestShape::rectangle(0, 0, 10, 10);
    // Ids are 16 characters long, and two elements made one after the other must not share one.
    EXPECT_EQ(a->getId().size(), 16);
    EXPECT_NE(a->getId(), b->getId());
    EXPECT_TRUE(a->getTransform().isIdentity());
    // Pointer equality: new elements share a single default paint object, so altering that object
    // in place would show in each element still using it.
    EXPECT_EQ(a->getStrokePaint(), XComponent::defaultStrokePaint());
    EXPECT_EQ(b->getStrokePaint(), a->getStrokePaint());
    EXPECT_EQ(a->getStrokePaint()->getPaint().color(), QColor(Qt::black));
    EXPECT_EQ(a->getLineStyle(), XComponent::defaultLineStyle());
    EXPECT_EQ(a->getLineStyle()->getLineWidth(), 1.0f);
    EXPECT_FALSE(a->hasFillPaint());
    EXPECT_EQ(a->getFillOpacity(), 1.0f);
    EXPECT_EQ(a->getStrokeOpacity(), 1.0f);
    EXPECT_EQ(a->getOpacity(), 1.0f);
    EXPECT_TRUE(a->isVisible());
    EXPECT_TRUE(a->isAntiAliasing());
    EXPECT_FALSE(a->isLocked());
    EXPECT_FALSE(a->isApplyTransformAll());
    EXPECT_EQ(a->getStrokeControl(), 0);
    EXPECT_EQ(a->getDepth(), 0);
    EXPECT_FALSE(a->hasBackgroundFill());
    EXPECT_TRUE(a->getArrowStyles().isEmpty());
    EXPECT_FALSE(a->getClip());
    EXPECT_FALSE(a->getFilter());
    EXPECT_FALSE(a->hasSeparateTransform());
    EXPECT_TRUE(a->getChildren().isEmpty());
}

// Opacities are held in 0 to 1: 1.5 is stored as 1 and -0.2 as 0. NaN needs its own row because
// comparisons with it are false, so a plain range check could let it through; it is stored as 0.
TEST(XComponentAttributes, OpacitiesAreClamped)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct
    {
        float given;
        float stored;
    } cases[] = {{1.5f, 1.0f}, {-0.2f, 0.0f}, {nan, 0.0f}, {0.3f, 0.3f}, {1.0f, 1.0f}, {0.0f, 0.0f}};
    auto element = TestShape::rectangle(0, 0, 10, 10);
    for (const auto &c : cases) {
        element->setFillOpacity(c.given);
        element->setStrokeOpacity(c.given);
        EXPECT_EQ(element->getFillOpacity(), c.stored) << c.given;
        EXPECT_EQ(element->getStrokeOpacity(), c.stored) << c.given;
    }
    element->setFillOpacity(0.8f);
    element->setStrokeOpacity(0.8f);
    // Scales both opacities: 0.8 * 0.5 gives 0.4. Halving a float is exact, which is why plain
    // equality works here.
    element->multiplyOpacity(0.5f);
    EXPECT_EQ(element->getFillOpacity(), 0.4f);
    EXPECT_EQ(element->getStrokeOpacity(), 0.4f);
    // 0.4 * 4 would be 1.6, so the product is clamped as well.
    element->multiplyOpacity(4.0f);
    EXPECT_EQ(element->getFillOpacity(), 1.0f);
}

TEST(XComponentAttributes, SettersThatKeepTheOldValue)
{
    auto element = TestShape::rectangle(0, 0, 10, 10);
    EXPECT_EQ(element->getLinkTarget(), QStringLiteral("new"));
    element->setLink(QStringLiteral("http://example.org"), QStringLiteral("_top"));
    EXPECT_EQ(element->getLinkTarget(), QStringLiteral("_top"));
    // A missing target does not keep the earlier "_top"; it falls back to the default "new".
    element->setLink(QStringLiteral("http://example.org"), QString());
    EXPECT_EQ(element->getLink(), QStringLiteral("http://example.org"));
    EXPECT_EQ(element->getLinkTarget(), QStringLiteral("new"));

    const QString id = element->getId();
    // Qt tells a null string from an empty one, so both are tried; neither may replace the id.
    element->setId(QString());
    element->setId(QStringLiteral(""));
    EXPECT_EQ(element->getId(), id);
    element->setId(QStringLiteral("rect_1"));
    EXPECT_EQ(element->getId(), QStringLiteral("rect_1"));

    const GenericStrokePtr style = element->getLineStyle();
    // A null style is ignored, unlike a null outline paint, which does take the paint away.
    element->setLineStyle(nullptr);
    EXPECT_EQ(element->getLineStyle(), style);
}

TEST(XComponentAttributes, CopyAttributesToCallsTheSettersInOrder)
{
    auto source = TestShape::rectangle(0, 0, 100, 50);
    const PaintAgentPtr fill = PaintAgentFactory::createDefaultPaintAgent(Qt::red);
    const PaintAgentPtr outline = PaintAgentFactory::createDefaultPaintAgent(Qt::blue);
    const GenericStrokePtr style = StrokeFactory::createDefaultStroke();
    auto filter = std::make_shared<FilterDefinition>();
    filter->getPrimitives().append(std::make_shared<TestPrimitive>());
    source->setFillPaint(fill);
    source->setStrokePaint(outline);
    source->setLineStyle(style);
    // Gives the source a transform other than identity, so that the order of transform and shape
    // matters in the copy.
    source->translate(10, 20);
    source->setArrowStyles({ArrowStyle(1.0f, 0.0f, nullptr)});
    source->setFilter(filter);
    source->setLocked(true);
    source->setVisible(false);
    source->setDepth(3);
    source->setTooltip(QStringLiteral("tip"));
    source->setFillOpacity(0.25f);
    source->setStrokeControl(2);
    source->setFlagReserved(true);

    LoggingShape target;
    // Leaves the list with nothing but the calls that copyAttributesTo makes.
    target.calls.clear();
    source->copyAttributesTo(target);

    // The transform comes before the shape, so the page outline built in setShape already uses the
    // new transform. setFillPaint is missing from the list although the fill arrives below, so the
    // fill is copied without going through that virtual setter. The final clearFilterResult stands
    // for setting the filter.
    EXPECT_EQ(target.calls,
              QStringList({"setLocked", "setApplyTransformAll", "setLineStyle", "setStrokePaint",
                           "setTransform", "setShape", "setArrowStyles", "clearFilterResult"}));
    EXPECT_EQ(target.getFillPaint(), fill);
    EXPECT_EQ(target.getStrokePaint(), outline);
    EXPECT_EQ(target.getLineStyle(), style);
    // The filter definition is shared and not duplicated, so a primitive added through one element
    // is seen by the other.
    EXPECT_EQ(target.getFilter(), filter);
    EXPECT_TRUE(target.hasFilterFlag());
    EXPECT_EQ(target.getTransform(), source->getTransform());
    // The own outline (0, 0, 100, 50) moved by the copied translation (10, 20).
    EXPECT_EQ(target.getBounds2D(), QRectF(10, 20, 100, 50));
    EXPECT_EQ(target.getArrowStyles().size(), 1);
    EXPECT_TRUE(target.isLocked());
    EXPECT_FALSE(target.isVisible());
    EXPECT_EQ(target.getDepth(), 3);
    EXPECT_EQ(target.getTooltip(), QStringLiteral("tip"));
    EXPECT_EQ(target.getFillOpacity(), 0.25f);
    EXPECT_EQ(target.getStrokeControl(), 2);
    EXPECT_TRUE(target.isFlagReserved());
    // The target keeps its own id; copying it would leave two elements under one id.
    EXPECT_NE(target.getId(), source->getId());

    // The transform is the target's own.
    source->translate(5, 5);
    // The source now stands at (15, 25) while the target stays at (10, 20).
    EXPECT_EQ(target.getTransform(), QTransform::fromTranslate(10, 20));
}

TEST(XComponentAttributes, LinkTooltipAndClipGoBackToNone)
{
    // Copying from an element without texts takes the target's link and
    // tooltip away but leaves its reserved text; a copy with texts gives them.
    auto plain = TestShape::rectangle(0, 0, 10, 10);
    auto marked = TestShape::rectangle(0, 0, 10, 10);
    marked->setLink(QStringLiteral("http://e/"), QStringLiteral("_top"));
    marked->setTooltip(QStringLiteral("tip"));
    marked->setReservedText(QStringLiteral("kept"));
    auto other = TestShape::rectangle(0, 0, 10, 10);
    marked->copyAttributesTo(*other);
    EXPECT_EQ(other->getLink(), QStringLiteral("http://e/"));
    EXPECT_EQ(other->getLinkTarget(), QStringLiteral("_top"));
    EXPECT_EQ(other->getTooltip(), QStringLiteral("tip"));
    // Reserved text is not carried over, in contrast to link and tooltip.
    EXPECT_TRUE(other->getReservedText().isEmpty());

    // The opposite direction: the plain source has no link or tooltip, and that absence is copied
    // too.
    plain->copyAttributesTo(*marked);
    EXPECT_TRUE(marked->getLink().isEmpty());
    EXPECT_EQ(marked->getLinkTarget(), QStringLiteral("new"));
    EXPECT_TRUE(marked->getTooltip().isEmpty());
    EXPECT_EQ(marked->getReservedText(), QStringLiteral("kept"));

    // A clip set from the element's own clip, then taken away.
    plain->setClip(ShapeBuilder::rectangle(0, 0, 5, 5));
    // The new value comes from the very clip being replaced, so the setter must not lose it on the
    // way.
    plain->setClip(plain->getClip());
    // Asserted and not just expected, because the next line dereferences the optional.
    ASSERT_TRUE(plain->getClip());
    EXPECT_EQ(plain->getClip()->getBounds2D(), QRectF(0, 0, 5, 5));
    plain->setClip(std::nullopt);
    EXPECT_FALSE(plain->getClip());
}

TEST(XComponentAttributes, CloneHasAnotherIdAndNoCachedRendering)
{
    auto element = TestShape::rectangle(0, 0, 100, 50);
    element->setClip(ShapeBuilder::rectangle(0, 0, 50, 50));
    const XComponentPtr copy = element->clone();
    EXPECT_NE(copy->getId(), element->getId());
    EXPECT_EQ(copy->getTypeName(), QStringLiteral("GeomShape"));
    ASSERT_TRUE(copy->getClip());
    EXPECT_EQ(copy->getClip()->getBounds2D(), QRectF(0, 0, 50, 50));
    // The rendered filter result belongs to one element and must not travel with a clone.
    EXPECT_TRUE(copy->getFilterImage().isNull());
}

TEST(XComponentAttributes, DisposeDropsReferencesAndIsIdempotent)
{
    auto element = TestShape::rectangle(0, 0, 100, 50);
    element->setFillPaint(PaintAgentFactory::createDefaultPaintAgent(Qt::red));
    element->translate(10, 10);
    element->addFilterPrimitive(std::make_shared<TestPrimitive>());
    element->dispose();
    // The second call finds the references already gone and must cope with that.
    element->dispose();
    EXPECT_TRUE(element->isDisposed());
    EXPECT_TRUE(element->getTransform().isIdentity());
    EXPECT_FALSE(element->getFillPaint());
    EXPECT_FALSE(element->getStrokePaint());
    EXPECT_FALSE(element->getLineStyle());
    EXPECT_FALSE(element->getFilter());
    EXPECT_FALSE(element->hasFilterFlag());

    QImage image(50, 50, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // Painting a disposed element must stop before paintContent, which the count of 0 shows.
    element->paint(painter);
    // The painter has to finish before the image is read.
    painter.end();
    EXPECT_EQ(element->paintCount, 0);
    // The pixel lies inside the former red rectangle, which covered x 10 to 110 and y 10 to 60, so
    // white proves that nothing was drawn.
    EXPECT_EQ(image.pixel(20, 20), qRgb(255, 255, 255));
}

// Two calls must return the same object; otherwise the pointer comparisons with the defaults above
// would fail.
TEST(XComponentAttributes, SharedValuesAreMadeOnce)
{
    EXPECT_EQ(XComponent::defaultStrokePaint(), XComponent::defaultStrokePaint());
    EXPECT_EQ(XComponent::defaultLineStyle(), XComponent::defaultLineStyle());
    EXPECT_EQ(XComponent::highlightColor(), QColor(255, 102, 102));
    EXPECT_EQ(XComponent::highlightPaint()->getPaint().color(), QColor(255, 102, 102));
    EXPECT_TRUE(XComponent::identityTransform().isIdentity());
}

} // namespace
