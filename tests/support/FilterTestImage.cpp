/*
 * Fills a filter image row by row from a callback asked in grid coordinates, not buffer ones: over
 * a rect that starts at (-2, 3), the first pixel written is pixelAt(-2, 3).
 */
#include "support/FilterTestImage.h"

#include "filter/FilterImageBuilder.h"

namespace testsupport {

FilterImagePtr makeFilterImage(const QRect &rect, FilterContext &context,
                               const std::function<FilterPixel(int, int)> &pixelAt)
{
    FilterImageBuilder builder(rect, context);
    if (!builder.isValid())
        return {};
    for (int y = 0; y < rect.height(); ++y) {
        // Four floats a pixel, in the order red, green, blue, alpha.
        float *p = builder.row(y);
        for (int x = 0; x < rect.width(); ++x, p += 4) {
            const FilterPixel v = pixelAt(rect.x() + x, rect.y() + y);
            p[0] = v.r;
            p[1] = v.g;
            p[2] = v.b;
            p[3] = v.a;
        }
    }
    return builder.freeze();
}

} // namespace testsupport
