/*
 * Gathers the view box, lengths and aspect text from an element's properties and leaves the
 * fitting itself to ViewBoxFitter.
 */
#include "format/ElementViewBoxFitter.h"

#include "util/ViewBoxFitter.h"

#include <QRectF>

#include <optional>

namespace {

const QString VIEW_BOX_KEY = QStringLiteral("viewBox");
const QString WIDTH_KEY = QStringLiteral("width");
const QString HEIGHT_KEY = QStringLiteral("height");
const QString ASPECT_KEY = QStringLiteral("preserveAspectRatio");

std::optional<double> lengthOf(const PropertyMap &properties, const QString &key)
{
    const ReadValue value = properties.value(key);
    // Lengths may be stored as float or double; a value of another kind counts as absent.
    if (const float *number = value.get<float>())
        return double(*number);
    if (const double *number = value.get<double>())
        return *number;
    return std::nullopt;
}

} // namespace

QTransform ElementViewBoxFitter::fitFor(const PropertyMap &properties)
{
    const std::optional<QRectF> viewBox = properties.get<QRectF>(VIEW_BOX_KEY);
    if (!viewBox)
        return QTransform();
    // An absent length is passed as 0.0, so an explicit zero is treated the same way.
    return ViewBoxFitter::fit(*viewBox, lengthOf(properties, WIDTH_KEY).value_or(0.0),
                              lengthOf(properties, HEIGHT_KEY).value_or(0.0), properties.text(ASPECT_KEY));
}
