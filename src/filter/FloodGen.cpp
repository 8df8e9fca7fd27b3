/*
 * Produces an image of one colour over the whole region. The colour is converted once, then
 * written row by row through parallelRows into a FilterImageBuilder, whose frozen image is the
 * result. A colour that comes out as all zeros takes a shorter path that writes no pixels.
 */
#include "filter/FloodGen.h"

#include "filter/ColorSpace.h"
#include "filter/FilterImageBuilder.h"
#include "filter/FloodParam.h"
#include "filter/ParallelRows.h"

#include <algorithm>

QString FloodGen::getKind() const
{
    return FloodParam::kindKey();
}

FilterImagePtr FloodGen::createNode(FilterContext &context, const QRect &region, const FilterParam &primitive,
                                    const FilterImagePtr &in2, const FilterImagePtr &in) const
{
    Q_UNUSED(in2);
    Q_UNUSED(in);
    const auto *flood = primitiveAs<FloodParam>(primitive, context);
    if (!flood)
        return {};
    const FilterPixel colour = ColorSpace::linearPremultiplied(flood->getColor());
    // Premultiplying by alpha 0 clears red, green and blue as well, so a fully transparent red
    // ends here. Opaque black does not, as its alpha is 1.
    if (colour == FilterPixel{}) {
        FilterImageBuilder clear(region, context, FilterImageBuilder::Fill::Transparent);
        return clear.freeze();
    }
    FilterImageBuilder builder(region, context);
    if (!builder.isValid())
        return {};
    const int width = region.width();
    // Each call writes just its own rows, first up to but not including end, and otherwise only
    // reads shared values.
    const bool done = parallelRows(region.height(), context, [&](int first, int end) {
        for (int y = first; y < end; ++y) {
            // Rows count from 0 at the top of the region, not in grid coordinates.
            float *out = builder.row(y);
            for (int x = 0; x < width; ++x, out += 4) {
                out[0] = colour.r;
                out[1] = colour.g;
                out[2] = colour.b;
                out[3] = colour.a;
            }
        }
    });
    // When the rows were not all done, the partly filled image is dropped and the caller gets
    // null.
    return done ? builder.freeze() : FilterImagePtr();
}
