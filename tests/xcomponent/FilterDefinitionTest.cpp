/*
 * Checks filter definitions on their own and attached to a shape. The first tests cover the
 * defaults, the region in both kinds of units, copying, naming and the limits on the size of a
 * rendering. The last one edits the filter of an element and checks that each edit installs a new
 * definition, so that one held elsewhere stays as it was, and that the cached rendering is
 * dropped.
 */
#include "TestElements.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(FilterDefinition, NewFilterDefaults)
{
    FilterDefinition filter;
    EXPECT_EQ(filter.getId().size(), 16);
    EXPECT_NE(filter.getId(), FilterDefinition().getId());
    EXPECT_EQ(filter.getFilterResX(), -1);
    EXPECT_EQ(filter.getFilterResY(), -1);
    // In fractions of the element's box: it starts a tenth before the box and is 1.2 times its
    // size, leaving a tenth on each side.
    EXPECT_EQ(filter.getFilterRegionRect(), QRectF(-0.1, -0.1, 1.2, 1.2));
    EXPECT_TRUE(filter.isObjectBoundingBoxUnits());
    EXPECT_TRUE(filter.isEmpty());
    EXPECT_TRUE(filter.getDesc().isNull());
    // With no primitive in the chain, nothing can break the invariance.
    EXPECT_TRUE(filter.isTranslationInvariant());
}

TEST(FilterDefinition, RegionInBothUnits)
{
    auto element = TestShape::rectangle(0, 0, 100, 50);
    element->translate(100, 0);
    FilterDefinition filter;
    // The moved box is at (100, 0) and measures 100 by 50, so the region starts at 100 - 0.1 * 100
    // = 90 and 0 - 0.1 * 50 = -5, and is 120 by 60. With true, the translation is left out and x
    // becomes -10.
    EXPECT_EQ(filter.getFilterRegion(false, *element), QRectF(90, -5, 120, 60));
    EXPECT_EQ(filter.getFilterRegion(true, *element), QRectF(-10, -5, 120, 60));

    // From here on the rectangle is used as given, without scaling by the element's box.
    filter.setObjectBoundingBoxUnits(false);
    filter.setFilterRegion(QRectF(1, 2, 3, 4));
    QRectF region = filter.getFilterRegion(false, *element);
    EXPECT_EQ(region, QRectF(1, 2, 3, 4));
    region.setWidth(99); // a copy
    EXPECT_EQ(filter.getFilterRegionRect(), QRectF(1, 2, 3, 4));

    // Clearing the region restores the default rectangle and also the units that go with it, since
    // these fractions make sense only relative to a box.
    filter.setFilterRegion(std::nullopt);
    EXPECT_EQ(filter.getFilterRegionRect(), QRectF(-0.1, -0.1, 1.2, 1.2));
    EXPECT_TRUE(filter.isObjectBoundingBoxUnits());
}

TEST(FilterDefinition, CopySharesThePrimitives)
{
    FilterDefinition filter;
    const FilterParamPtr blur = std::make_shared<TestPrimitive>();
    filter.getPrimitives().append(blur);
    filter.setFilterResX(100);
    filter.setFilterResY(50);
    filter.setObjectBoundingBoxUnits(false);
    filter.setFilterRegion(QRectF(1, 2, 3, 4));
    filter.setDesc(QStringLiteral("shadow"));

    const FilterDefinitionPtr copy = filter.copy();
    // The copy gets an id of its own, so the two definitions can be told apart.
    EXPECT_NE(copy->getId(), filter.getId());
    EXPECT_EQ(copy->getId().size(), 16);
    ASSERT_EQ(copy->getPrimitives().size(), 1);
    // Pointer equality: the primitive itself is shared, so changing it would show in both filters.
    EXPECT_EQ(copy->getPrimitives().first(), blur);
    EXPECT_EQ(copy->getFilterResX(), 100);
    EXPECT_EQ(copy->getFilterResY(), 50);
    EXPECT_FALSE(copy->isObjectBoundingBoxUnits());
    EXPECT_EQ(copy->getFilterRegionRect(), QRectF(1, 2, 3, 4));
    // The description is not carried over, unlike the resolution, units and region.
    EXPECT_TRUE(copy->getDesc().isEmpty());

    // The lists are apart.
    copy->getPrimitives().append(std::make_shared<TestPrimitive>());
    EXPECT_EQ(filter.getPrimitives().size(), 1);
}

TEST(FilterDefinition, IdAndDisplayName)
{
    FilterDefinition filter;
    const QString id = filter.getId();
    // A null or empty id is ignored, so a filter keeps an id it can be referred to by.
    filter.setId(QString());
    filter.setId(QStringLiteral(""));
    EXPECT_EQ(filter.getId(), id);
    filter.setDesc(QStringLiteral(""));
    // An empty description does not count as a name, so the id is shown in its place.
    EXPECT_EQ(filter.getDisplayName(), id);
    filter.setDesc(QStringLiteral("Soft shadow"));
    EXPECT_EQ(filter.getDisplayName(), QStringLiteral("Soft shadow"));
    filter.setId(QStringLiteral("f1"));
    EXPECT_EQ(filter.getId(), QStringLiteral("f1"));
}

TEST(FilterDefinition, TranslationInvarianceOfTheChain)
{
    FilterDefinition filter;
    filter.getPrimitives().append(std::make_shared<TestPrimitive>(true));
    EXPECT_TRUE(filter.isTranslationInvariant());
    filter.getPrimitives().append(std::make_shared<TestPrimitive>(false));
    // One primitive that depends on position is enough to make the whole chain do so.
    EXPECT_FALSE(filter.isTranslationInvariant());
}

TEST(FilterDefinition, RenderingSizeLimits)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // The size is that of the whole pixels enclosing the region: 0.5 to 10.7 touches 11 columns,
    // and a height of 0.1 still takes one row. Both the area and the single side are limited:
    // 16385 by 1 is refused though it has few pixels. Empty, negative and non-finite regions give
    // no size.
    const struct
    {
        QRectF region;
        std::optional<QSize> size;
    } cases[] = {
        {QRectF(-10, -5, 120, 60), QSize(120, 60)},
        {QRectF(0.5, 0, 10.2, 0.1), QSize(11, 1)},
        {QRectF(0, 0, 16384, 1024), QSize(16384, 1024)}, // 16 Mpixel exactly
        {QRectF(0, 0, 16384, 1025), std::nullopt},
        {QRectF(-0.5, 0, 16384, 1), std::nullopt},        // 16385 pixels enclose it
        {QRectF(0, 0, 16385, 1), std::nullopt},
        {QRectF(0, 0, 1, 1e12), std::nullopt},
        {QRectF(0, 0, 0, 10), std::nullopt},
        {QRectF(0, 0, 10, -1), std::nullopt},
        {QRectF(0, 0, nan, 10), std::nullopt},
        {QRectF(inf, 0, 10, 10), std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(FilterDefinition::renderingSize(c.region), c.size) << c.region.width();
}

TEST(FilterDefinition, ElementFilterEditsAreCopyOnWrite)
{
    auto element = TestShape::rectangle(0, 0, 100, 50);
    const FilterParamPtr first = std::make_shared<TestPrimitive>();
    const FilterParamPtr second = std::make_shared<TestPrimitive>();

    // A null primitive is ignored and must not leave an empty filter on the element.
    element->addFilterPrimitive(nullptr);
    EXPECT_FALSE(element->getFilter());

    element->addFilterPrimitive(first);
    // Holds the definition as an undo record would; the next edit must replace it on the element
    // and not append to it.
    const FilterDefinitionPtr heldByUndo = element->getFilter();
    ASSERT_TRUE(heldByUndo);
    EXPECT_TRUE(element->hasFilterFlag());
    element->addFilterPrimitive(second);
    EXPECT_NE(element->getFilter(), heldByUndo);
    EXPECT_EQ(heldByUndo->getPrimitives(), QList<FilterParamPtr>({first}));
    EXPECT_EQ(element->getFilter()->getPrimitives(), QList<FilterParamPtr>({first, second}));

    // A rendering is cached once the element is painted.
    QImage image(200, 100, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    element->paint(painter);
    painter.end();
    EXPECT_FALSE(element->getFilterImage().isNull());

    const FilterDefinitionPtr beforeRemoval = element->getFilter();
    element->removeFilterPrimitive(first);
    EXPECT_EQ(beforeRemoval->getPrimitives().size(), 2);
    EXPECT_EQ(element->getFilter()->getPrimitives(), QList<FilterParamPtr>({second}));
    // The cached image still showed the removed primitive, so the edit has to discard it.
    EXPECT_TRUE(element->getFilterImage().isNull());
    // With its last primitive gone, the element has no filter at all, not an empty one, and the
    // flag follows.
    element->removeFilterPrimitive(second);
    EXPECT_FALSE(element->getFilter());
    EXPECT_FALSE(element->hasFilterFlag());
    EXPECT_TRUE(element->getFilterImage().isNull());
    // After all edits, the definition held since the first one still has its single primitive.
    EXPECT_EQ(heldByUndo->getPrimitives().size(), 1);
}

} // namespace
