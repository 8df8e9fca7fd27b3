/*
 * Nests view boxes without a stack of their own: enter saves the enclosing box in the element's
 * map, and leave puts it back. The two calls must be paired on the same map, the innermost element
 * leaving first.
 */
#include "format/ViewBoxTracking.h"

#include "format/ReadContext.h"
#include "format/ViewBox.h"

#include <optional>

namespace {

const QString VIEW_BOX_KEY = QStringLiteral("viewBox");
const QString WIDTH_KEY = QStringLiteral("width");
const QString HEIGHT_KEY = QStringLiteral("height");

using RememberedBox = std::optional<QRectF>;

} // namespace

void ViewBoxTracking::enter(ReadContext &context, PropertyMap &properties)
{
    std::optional<QRectF> box = properties.get<QRectF>(VIEW_BOX_KEY);
    if (!box) {
        const std::optional<double> width = length(properties, WIDTH_KEY);
        const std::optional<double> height = length(properties, HEIGHT_KEY);
        // A width of 200 and a height of 100 give the box (0, 0, 200, 100).
        if (width && height && *width > 0.0 && *height > 0.0)
            box = QRectF(0.0, 0.0, *width, *height);
    }
    if (!box)
        return;
    // Saved as an optional within the value, so that "no enclosing box" is remembered too and
    // differs from an absent key.
    properties.insert(ViewBox::LAST_KEY, ReadValue::of(RememberedBox(ViewBox::current(context))));
    ViewBox::setCurrent(context, box);
}

void ViewBoxTracking::leave(ReadContext &context, PropertyMap &properties)
{
    const std::optional<RememberedBox> remembered = properties.get<RememberedBox>(ViewBox::LAST_KEY);
    // Without the key, enter changed nothing for this element.
    if (!remembered)
        return;
    properties.remove(ViewBox::LAST_KEY);
    ViewBox::setCurrent(context, *remembered);
}

std::optional<double> ViewBoxTracking::length(const PropertyMap &properties, const QString &key)
{
    const ReadValue value = properties.value(key);
    if (const float *number = value.get<float>())
        return double(*number);
    if (const double *number = value.get<double>())
        return *number;
    return std::nullopt;
}
