/*
 * Decides whether a symbol is drawn as a glyph shape or as ordinary text, and builds the run that
 * fits through the same attribute and context steps.
 */
#include "notation/SymbolRunFactory.h"

#include "notation/GlyphSymbol.h"
#include "notation/NotationBoxRegistry.h"
#include "notation/SymbolShape.h"
#include "util/TextEngine.h"

namespace {

const QString Bullet = QStringLiteral("\u2022");

// The first character of a non-empty text, a surrogate pair as one.
char32_t firstCodePoint(const QString &text)
{
    const QChar first = text.at(0);
    // A high surrogate without its low half is returned as its own code unit.
    if (first.isHighSurrogate() && text.size() > 1 && text.at(1).isLowSurrogate())
        return QChar::surrogateToUcs4(first, text.at(1));
    return first.unicode();
}

} // namespace

bool SymbolRunFactory::drawsAsGlyph(const TextFont &font, const QString &text)
{
    // The empty check has to come first, as firstCodePoint reads position 0. The bullet counts
    // even when the font can display it.
    return !text.isEmpty() && (text == Bullet || !TextEngine::canDisplay(font, firstCodePoint(text)));
}

TextRunPtr SymbolRunFactory::create(const std::optional<QTransform> &context, const TextFont &font,
                                    std::optional<MarkupAttributeMap> &attributes, const QString &text)
{
    if (!drawsAsGlyph(font, text))
        return NotationBoxRegistry::createRun(context, font, attributes, text);
    const TextFont fallback = SymbolShape::defaultFontLike(font);
    auto symbol = std::make_shared<GlyphSymbol>(text);
    NotationBoxRegistry::applyAttributes(true, fallback, *symbol, attributes);
    NotationBoxRegistry::applyContext(context, fallback, *symbol);
    // Set unconditionally, the fallback would replace a font given by the steps above.
    if (!symbol->getFont())
        symbol->setFont(fallback);
    return symbol;
}
