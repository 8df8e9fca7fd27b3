#include "FilterTestElements.h"

#include "filter/FeImageParam.h"
#include "filter/FilterDefinition.h"

#include <gtest/gtest.h>

namespace {

// The rendering's pixel at page point (x, y).
QColor pagePixel(const FilterRendering &rendering, int x, int y)
{
    return rendering.image.pixelColor(x - rendering.origin.x(), y - rendering.origin.y());
}

FilterDefinitionPtr showing(const XComponentPtr &shown)
{
    auto image = std::make_shared<FeImageParam>(QStringLiteral("#shown"));
    image->setElement(shown);
    auto filter = std::make_shared<FilterDefinition>();
    filter->setPrimitives({image});
    return filter;
}

} // namespace

// The shown element stands at its own page position, also when the filtered
// element is evaluated in its own (here scaled and moved) coordinates.
TEST(FeImageRender, TheElementIsDrawnAtItsPagePositionInEitherSpace)
{
    const auto shown = FilterTestShape::rectangle(60, 60, 20, 20, Qt::green);
    for (const bool separate : {false, true}) {
        SCOPED_TRACE(separate ? "own coordinates" : "page coordinates");
        auto element = FilterTestShape::rectangle(0, 0, 50, 50);
        element->separate = separate;
        element->setTransform(QTransform(2, 0, 0, 2, 20, 20));
        element->setFilter(showing(shown));
        const FilterRendering rendering = element->getFilter()->renderFilteredObject(*element);
        ASSERT_TRUE(rendering.isRendered()) << qPrintable(rendering.problem);
        EXPECT_EQ(pagePixel(rendering, 70, 70), QColor(Qt::green));
        EXPECT_EQ(pagePixel(rendering, 55, 70).alpha(), 0);
        EXPECT_EQ(pagePixel(rendering, 85, 85).alpha(), 0);
        // Nothing of the filtered element itself.
        EXPECT_EQ(pagePixel(rendering, 30, 30).alpha(), 0);
        EXPECT_EQ(shown->paintCount.load(), separate ? 2 : 1);
        EXPECT_EQ(element->paintCount.load(), 0);
    }
}
