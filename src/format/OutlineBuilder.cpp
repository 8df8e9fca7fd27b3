/*
 * Puts together an element's outline from its base path or shape and the sub-outlines appended to
 * it. Without either there is no outline.
 */
#include "format/OutlineBuilder.h"

#include "format/OutlineCombiner.h"
#include "format/PropertyMap.h"

std::optional<OutlineBuilder::Outline> OutlineBuilder::build(const PropertyMap &properties)
{
    std::optional<Outline> outline;
    // The key holds either a path or a shape origin; the fill rule is applied just to a path.
    if (const std::optional<GeneralPath> path = properties.get<GeneralPath>(OUTLINE_KEY)) {
        outline = Outline{*path, ShapeOrigin()};
        if (const std::optional<int> rule = properties.get<int>(FILL_RULE_KEY)) {
            if (*rule == GeneralPath::WIND_EVEN_ODD || *rule == GeneralPath::WIND_NON_ZERO)
                outline->path.setWindingRule(*rule);
        }
    } else if (const std::optional<ShapeOrigin> origin = properties.get<ShapeOrigin>(OUTLINE_KEY)) {
        outline = Outline{origin->buildOutline(), *origin};
    }

    QList<SubOutline> records;
    if (const ValueListPtr list = properties.list(APPEND_LIST_KEY)) {
        for (const ReadValue &value : *list) {
            // Values of another type in the list are passed over.
            if (const SubOutline *record = value.get<SubOutline>())
                records.append(*record);
        }
    }
    if (records.isEmpty())
        return outline;
    std::optional<GeneralPath> base;
    if (outline)
        base = outline->path;
    // The combined path is no longer the original shape, so its origin is dropped.
    return Outline{OutlineCombiner::combine(base, records), ShapeOrigin()};
}
