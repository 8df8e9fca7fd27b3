/*
 * Turns a pattern element and the elements inside it into a paint. The contained elements become
 * one tile element, the attributes decide whether tile and content are measured in user space or
 * in fractions of the painted element's bounds, and the factory makes the paint from both. A
 * finished paint is put into the context under its id and handed to PaintLoopBreaker; a pattern
 * that is given up on the way reaches neither.
 */
#include "format/PatternHandler.h"

#include "format/ContainedElements.h"
#include "format/LeafTransforms.h"
#include "format/PaintLoopBreaker.h"
#include "format/ReadContext.h"
#include "format/UnitViewBox.h"
#include "format/ElementViewBoxFitter.h"
#include "format/ViewBoxTracking.h"
#include "paint/PaintAgentFactory.h"
#include "paint/XPatternPaintAgent.h"
#include "paint/XPatternPaintParam.h"
#include "xcomponent/XCompound.h"

#include <QColor>
#include <QRectF>
#include <QTransform>

#include <cmath>

namespace {

const QString X_KEY = QStringLiteral("x");
const QString Y_KEY = QStringLiteral("y");
const QString WIDTH_KEY = QStringLiteral("width");
const QString HEIGHT_KEY = QStringLiteral("height");
const QString TRANSFORM_KEY = QStringLiteral("patternTransform");
const QString BACKGROUND_KEY = QStringLiteral("background-fill");
const QString BGCOLOR_KEY = QStringLiteral("bgcolor");
const QString ANTI_ALIASING_KEY = QStringLiteral("antiAliasing");
const QString UNITS_KEY = QStringLiteral("patternUnits");
const QString CONTENT_UNITS_KEY = QStringLiteral("patternContentUnits");
const QString VIEW_BOX_KEY = QStringLiteral("viewBox");
const QString ASPECT_KEY = QStringLiteral("preserveAspectRatio");
const QString ID_KEY = QStringLiteral("id");

// Below this area a tile without user-space units is in fractions of the
// bounds.
constexpr double kBoundingBoxArea = 9.0;

// The first key that is present decides, even when its value is no colour: an unreadable
// "background-fill" gives no background, and "bgcolor" is not consulted.
QColor backgroundOf(const PropertyMap &properties)
{
    for (const QString &key : {BACKGROUND_KEY, BGCOLOR_KEY}) {
        if (properties.contains(key))
            return properties.get<QColor>(key).value_or(QColor());
    }
    return QColor();
}

// A typed value comes first, then the text, where "TRUE" counts as true and anything other than
// "true" as false. Without the attribute it is on.
bool antiAliasingOf(const PropertyMap &properties)
{
    if (const std::optional<bool> flag = properties.get<bool>(ANTI_ALIASING_KEY))
        return *flag;
    if (properties.contains(ANTI_ALIASING_KEY))
        return properties.text(ANTI_ALIASING_KEY).compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
    return true;
}

// A single element is used directly; only several are wrapped in a group, in their given order.
XComponentPtr tileElementOf(const PropertyMap &properties)
{
    const XComponentList elements = ContainedElements::of(properties);
    if (elements.isEmpty())
        return nullptr;
    if (elements.size() == 1)
        return elements.first();
    auto group = std::make_shared<XCompound>();
    for (const XComponentPtr &element : elements)
        group->addChild(element);
    return group;
}

} // namespace

ReadValue PatternHandler::handle(ReadContext &context, XmlPullParser &parser) const
{
    // A named object, so that it lives until handleElement returns; an unnamed temporary would be
    // gone before the content is read.
    const UnitViewBox unitBox(context);
    return handleElement(context, parser, *this);
}

ReadValue PatternHandler::createResult(ReadContext &context, XmlPullParser &, PropertyMap &properties) const
{
    const XComponentPtr tile = tileElementOf(properties);
    if (!tile)
        return ReadValue();
    const QString id = properties.text(ID_KEY);

    const std::optional<double> width = ViewBoxTracking::length(properties, WIDTH_KEY);
    const std::optional<double> height = ViewBoxTracking::length(properties, HEIGHT_KEY);
    std::optional<QRectF> rectangle;
    // A tile rectangle needs both sizes. With only one of them the paint is made without a
    // rectangle, and there is no warning.
    if (width && height) {
        // Written as a negated comparison so that NaN is refused too; infinity passes that test
        // and needs isfinite.
        if (!(*width > 0.0) || !(*height > 0.0) || !std::isfinite(*width) || !std::isfinite(*height)) {
            context.warn(QStringLiteral("The pattern \"%1\" has a tile width or height that is not above 0; "
                                        "it is left out.")
                             .arg(id));
            return ReadValue();
        }
        rectangle = QRectF(ViewBoxTracking::length(properties, X_KEY).value_or(0.0),
                           ViewBoxTracking::length(properties, Y_KEY).value_or(0.0), *width, *height);
    }

    const bool userSpaceTile = properties.text(UNITS_KEY) == QLatin1String("userSpaceOnUse");
    // The size decides unless user space is asked for: 0.5 by 0.5 has the area 0.25 and is taken
    // as fractions, while 20 by 20 has 400 and is taken as user units. Exactly 3 by 3 is no longer
    // below the limit.
    const bool tileUnits = rectangle && !userSpaceTile && rectangle->width() * rectangle->height() < kBoundingBoxArea;
    const std::optional<QRectF> viewBox = properties.get<QRectF>(VIEW_BOX_KEY);
    // A view box overrides "patternContentUnits", as it already says how the content is scaled.
    const bool contentUnits =
        !viewBox && properties.text(CONTENT_UNITS_KEY) == QLatin1String("objectBoundingBox");
    // A user-space tile is fitted now; a bounding-box one by each copy
    // fitted to an element.
    if (viewBox && !tileUnits)
        LeafTransforms::preConcatenate(tile, ElementViewBoxFitter::fitFor(properties));

    const XPatternPaintParam param(tile, rectangle, antiAliasingOf(properties),
                                   properties.get<QTransform>(TRANSFORM_KEY).value_or(QTransform()),
                                   backgroundOf(properties));
    const PaintAgentPtr paint = PaintAgentFactory::createPaintAgent(param);
    auto *pattern = dynamic_cast<XPatternPaintAgent *>(paint.get());
    if (!pattern)
        return ReadValue();
    pattern->setBoundingBoxUnits(tileUnits, contentUnits);
    // Keeps the view box with the paint, because the size to fit it to is known only once there is
    // an element to paint.
    if (viewBox && tileUnits)
        pattern->setContentViewBox(*viewBox, properties.text(ASPECT_KEY));
    // This entry is what a later "url(#id)" finds. References read before it hold a placeholder
    // until the end of the read.
    if (!id.isEmpty()) {
        paint->setId(id);
        context.insert(id, paint);
    }
    // Done for patterns without an id as well, since they too can be part of a loop.
    PaintLoopBreaker::remember(context, paint);
    return paint;
}
