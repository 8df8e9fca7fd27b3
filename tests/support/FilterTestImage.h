#pragma once

#include "filter/FilterContext.h"
#include "filter/FilterImage.h"

#include <QRect>

#include <functional>

namespace testsupport {

// A filter image over rect whose pixel at grid (x, y) is pixelAt(x, y)
// (linear, premultiplied); null when the context refuses the buffer.
FilterImagePtr makeFilterImage(const QRect &rect, FilterContext &context,
                               const std::function<FilterPixel(int, int)> &pixelAt);

} // namespace testsupport
