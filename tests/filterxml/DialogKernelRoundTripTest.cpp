// A kernel made in the convolve matrix dialog survives writing and reading:
// the kernel read back is the same and renders the same pixels.
#include "PrimitiveXmlSupport.h"

#include "filter/ConvolveMatrixParam.h"
#include "filter/gui/ConvolveMatrixDialog.h"
#include "paint/ColorPaintAgent.h"
#include "util/ShapeBuilder.h"
#include "xcomponent/XShape.h"

#include <gtest/gtest.h>

namespace {

QImage renderedWith(const FilterParamPtr &primitive)
{
    auto shape = std::make_shared<XShape>();
    shape->setShape(ShapeBuilder::rectangle(10, 10, 40, 30));
    shape->setFillPaint(std::make_shared<ColorPaintAgent>(QColor(200, 60, 20)));
    shape->setStrokePaint(nullptr);
    shape->setLineStyle(nullptr);
    auto filter = std::make_shared<FilterDefinition>();
    filter->getPrimitives().append(primitive);
    shape->setFilter(filter);
    const FilterRendering rendering = FilterDefinition::renderToImage(*shape);
    EXPECT_TRUE(rendering.isRendered()) << rendering.problem.toStdString();
    return rendering.image;
}

} // namespace

TEST(DialogKernelRoundTrip, TheDialogsStartKernelReadsBackAndRendersAlike)
{
    ConvolveMatrixDialog dialog(nullptr);
    const auto made = std::dynamic_pointer_cast<ConvolveMatrixParam>(dialog.getFilterPrimitive());
    ASSERT_TRUE(made);
    ASSERT_EQ(made->kernel(), QList<float>(9, 0.111f));

    const QString text = primitiveDocumentText(made);
    FilterReader reader;
    const auto again = readPrimitiveAs<ConvolveMatrixParam>(reader, text);
    ASSERT_TRUE(again) << text.toStdString();
    EXPECT_EQ(reader.warningCount(), 0) << reader.warnings.getText().toStdString();
    EXPECT_EQ(again->kernel(), made->kernel()) << text.toStdString();
    EXPECT_EQ(again->preserveAlpha(), made->preserveAlpha());
    EXPECT_EQ(again->bias(), made->bias());

    const QImage before = renderedWith(made);
    const QImage after = renderedWith(again);
    ASSERT_FALSE(before.isNull());
    EXPECT_EQ(before, after);
}
