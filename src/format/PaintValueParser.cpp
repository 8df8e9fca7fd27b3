/*
 * Resolves paint text in a fixed order: no paint, then a reference by id, then a colour that is
 * parsed only when the read's cache lacks it. References leave before the cache is touched, since
 * an id may gain its definition later in the read, while a colour text keeps its meaning. The
 * cache lives in the ReadContext, so the shared parser instance holds no state.
 */
#include "format/PaintValueParser.h"

#include "format/ColorValueParser.h"
#include "format/DelayedPaintAgent.h"
#include "format/PropertyMap.h"
#include "format/ReadContext.h"
#include "paint/PaintAgentFactory.h"
#include "util/NumberParser.h"

namespace {

constexpr qsizetype CACHE_CAPACITY = 100;

PropertyMapPtr cacheOf(ReadContext &context)
{
    // An entry that gives no map is replaced by a new one.
    if (context.contains(PaintValueParser::CACHE_KEY)) {
        if (PropertyMapPtr cache = context.checkedMap(PaintValueParser::CACHE_KEY))
            return cache;
    }
    PropertyMapPtr cache = PropertyMap::create(CACHE_CAPACITY);
    context.insert(PaintValueParser::CACHE_KEY, cache);
    return cache;
}

} // namespace

const PaintValueParser &PaintValueParser::getInstance()
{
    static const PaintValueParser instance;
    return instance;
}

ReadValue PaintValueParser::parse(ReadContext &context, const QString &text) const
{
    return paint(context, text);
}

PaintAgentPtr PaintValueParser::paint(ReadContext &context, const QString &text)
{
    const QString trimmed = NumberParser::trim(text).toString();
    if (trimmed.isEmpty() || trimmed == QLatin1String("none"))
        return nullptr;
    if (trimmed.startsWith(QLatin1String("url(#"))) {
        const QString id = ColorValueParser::referenceId(trimmed);
        if (PaintAgentPtr defined = context.paint(id))
            return defined;
        return std::make_shared<DelayedPaintAgent>(id);
    }

    const PropertyMapPtr cache = cacheOf(context);
    if (PaintAgentPtr cached = cache->paint(trimmed))
        return cached;
    // The prefix tests are case-sensitive, so "RGB(0,0,0)" goes to the keyword lookup.
    const std::optional<QColor> color = trimmed.startsWith(QLatin1String("rgb")) ? ColorValueParser::rgbColor(trimmed)
                                        : trimmed.startsWith(u'#') ? ColorValueParser::hexColor(trimmed)
                                                                   : ColorValueParser::namedColor(trimmed);
    if (!color)
        return nullptr;
    // Only a paint that was really made is cached; texts without a colour are parsed again each
    // time.
    PaintAgentPtr made = PaintAgentFactory::createDefaultPaintAgent(*color);
    if (made)
        cache->insert(trimmed, made);
    return made;
}
