#pragma once

#include "notation/MarkupAttributeMap.h"
#include "notation/TextRun.h"
#include "util/TextFont.h"

#include <QString>
#include <QTransform>

#include <optional>

// Makes the run of a symbol of the markup ("&alpha"): a text run of the
// symbol's string in the font, with the attributes and the context applied
// as for any text.
class SymbolRunFactory
{
public:
    SymbolRunFactory() = delete;

    static TextRunPtr create(const std::optional<QTransform> &context, const TextFont &font,
                             std::optional<MarkupAttributeMap> &attributes, const QString &text);
};
