#pragma once

#include "notation/MarkupAttributeMap.h"
#include "notation/TextRun.h"
#include "util/TextFont.h"

#include <QString>
#include <QTransform>

#include <optional>

// Makes the run of a symbol of the markup ("&alpha"). A bullet "•", and a
// symbol whose first character the font has no glyph for, becomes a
// GlyphSymbol drawn from the default family in the font's style and size
// (the attributes' font over it, when they give one); any other symbol is a
// text run of its string in the font. The attributes and the context apply
// as for any text.
class SymbolRunFactory
{
public:
    SymbolRunFactory() = delete;

    static TextRunPtr create(const std::optional<QTransform> &context, const TextFont &font,
                             std::optional<MarkupAttributeMap> &attributes, const QString &text);

    // Whether the symbol is drawn as a GlyphSymbol in the font.
    static bool drawsAsGlyph(const TextFont &font, const QString &text);
};
