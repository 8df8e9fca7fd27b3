#include "notation/SymbolRunFactory.h"

#include "notation/NotationBoxRegistry.h"

TextRunPtr SymbolRunFactory::create(const std::optional<QTransform> &context, const TextFont &font,
                                    std::optional<MarkupAttributeMap> &attributes, const QString &text)
{
    return NotationBoxRegistry::createRun(context, font, attributes, text);
}
