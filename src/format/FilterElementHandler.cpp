/*
 * Turns a filter element into a FilterDefinition in two stages: the attributes are read against a
 * temporary unit view box, then createResult assembles primitives, resolution, region, description
 * and id from the property map. Children are collected only under names FilterFactory knows. The
 * finished filter goes into the context under its id, where FilterValueParser looks it up.
 */
#include "format/FilterElementHandler.h"

#include "filter/FilterFactory.h"
#include "format/ReadContext.h"
#include "format/ViewBox.h"
#include "util/NumberParser.h"

#include <QRegularExpression>

namespace {

constexpr int MIN_FILTER_RES = 1;
constexpr int MAX_FILTER_RES = 16384;

// Puts the enclosing view box back however the attributes' reading ends.
class ViewBoxRestorer
{
public:
    // Saves the box on construction, so the restorer has to exist before another box is set.
    explicit ViewBoxRestorer(ReadContext &context) : m_context(context), m_saved(ViewBox::current(context)) {}
    ViewBoxRestorer(const ViewBoxRestorer &) = delete;
    ViewBoxRestorer &operator=(const ViewBoxRestorer &) = delete;
    ~ViewBoxRestorer() { ViewBox::setCurrent(m_context, m_saved); }

private:
    ReadContext &m_context;
    // Empty when there was no enclosing box; that absence is then what gets restored.
    std::optional<QRectF> m_saved;
};

} // namespace

void FilterElementHandler::readAttributes(ReadContext &context, XmlPullParser &parser,
                                          PropertyMap &properties) const
{
    const ViewBoxRestorer restorer(context);
    // Against a width of 1 a percentage becomes a fraction: 50% reads as 0.5.
    ViewBox::setCurrent(context, QRectF(0.0, 0.0, 1.0, 1.0));
    ElementHandler::readAttributes(context, parser, properties);
}

QString FilterElementHandler::getListKey(const QString &childName) const
{
    return FilterFactory::isFilterElement(childName) ? LIST_KEY : QString();
}

ReadValue FilterElementHandler::createResult(ReadContext &context, XmlPullParser &parser,
                                             PropertyMap &properties) const
{
    Q_UNUSED(parser);
    const QList<FilterParamPtr> primitives = primitivesOf(properties);
    // Tested before the context is touched, so a filter without primitives leaves no entry under
    // its id.
    if (primitives.isEmpty())
        return ReadValue();
    auto filter = std::make_shared<FilterDefinition>();
    filter->setPrimitives(primitives);
    const QString filterRes = properties.text(QStringLiteral("filterRes"));
    if (!filterRes.isEmpty())
        readFilterRes(context, filterRes, *filter);
    readRegion(properties, *filter);
    const QString desc = properties.text(QStringLiteral("desc"));
    if (!desc.isEmpty())
        filter->setDesc(desc);
    filter->setId(properties.text(QStringLiteral("id")));
    context.insert(filter->getId(), filter);
    return filter;
}

QList<FilterParamPtr> FilterElementHandler::primitivesOf(const PropertyMap &properties)
{
    QList<FilterParamPtr> primitives;
    if (const ValueListPtr list = properties.list(LIST_KEY)) {
        for (const ReadValue &entry : *list) {
            // Entries of another kind and null pointers are passed over, so callers may use each
            // primitive unchecked.
            if (const FilterParamPtr *primitive = entry.get<FilterParamPtr>(); primitive && *primitive)
                primitives.append(*primitive);
        }
    }
    return primitives;
}

void FilterElementHandler::readFilterRes(ReadContext &context, const QString &text, FilterDefinition &filter)
{
    static const QRegularExpression blanks(QStringLiteral("[ \\r\\t\\n]+"));
    const QStringList tokens = text.split(blanks, Qt::SkipEmptyParts);
    std::optional<qint32> resX;
    std::optional<qint32> resY;
    if (!tokens.isEmpty()) {
        resX = NumberParser::parseInt(tokens.at(0));
        // A lone number serves both axes: "200" gives 200 by 200, "200 100" gives 200 by 100.
        // Further tokens are ignored.
        resY = tokens.size() > 1 ? NumberParser::parseInt(tokens.at(1)) : resX;
    }
    const auto inRange = [](const std::optional<qint32> &value) {
        return value && *value >= MIN_FILTER_RES && *value <= MAX_FILTER_RES;
    };
    // Blank text leaves both values empty and so ends here too. Both are checked before either
    // setter runs, so one bad number never leaves the filter half set.
    if (!inRange(resX) || !inRange(resY)) {
        context.warn(QStringLiteral("\"filterRes\" of a filter is not one or two whole numbers from %1 to %2: "
                                    "\"%3\"; ignored")
                         .arg(MIN_FILTER_RES)
                         .arg(MAX_FILTER_RES)
                         .arg(text));
        return;
    }
    filter.setFilterResX(*resX);
    filter.setFilterResY(*resY);
}

void FilterElementHandler::readRegion(const PropertyMap &properties, FilterDefinition &filter)
{
    const std::optional<float> x = properties.get<float>(QStringLiteral("x"));
    const std::optional<float> y = properties.get<float>(QStringLiteral("y"));
    const std::optional<float> width = properties.get<float>(QStringLiteral("width"));
    const std::optional<float> height = properties.get<float>(QStringLiteral("height"));
    // User-space units need all four values. An incomplete set clears the region instead of being
    // filled from the defaults, and the units flag is then left as it was.
    if (properties.text(QStringLiteral("filterUnits")) == u"userSpaceOnUse") {
        if (x && y && width && height) {
            filter.setFilterRegion(QRectF(*x, *y, *width, *height));
            filter.setObjectBoundingBoxUnits(false);
        } else {
            filter.setFilterRegion(std::nullopt);
        }
        return;
    }
    const QRectF defaults = FilterDefinition::defaultRegion();
    double regionWidth = width ? double(*width) : defaults.width();
    double regionHeight = height ? double(*height) : defaults.height();
    // A width of 12 becomes 1, while exactly 10 is kept; x and y are not limited.
    if (regionWidth > 10.0)
        regionWidth = 1.0;
    if (regionHeight > 10.0)
        regionHeight = 1.0;
    filter.setFilterRegion(QRectF(x ? double(*x) : defaults.x(), y ? double(*y) : defaults.y(), regionWidth,
                                  regionHeight));
    filter.setObjectBoundingBoxUnits(true);
}
