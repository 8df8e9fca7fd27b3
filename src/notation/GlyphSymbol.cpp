/*
 * Turns text into an outline path that is rebuilt whenever the font is set, and measures the
 * text's bounds on first request.
 */
#include "notation/GlyphSymbol.h"

#include "util/TextEngine.h"

GlyphSymbol::GlyphSymbol(const QString &text)
    : SymbolShape(text)
{
}

void GlyphSymbol::setFont(const std::optional<TextFont> &font)
{
    SymbolShape::setFont(font);
    m_textBounds.reset();
    setPath(font ? TextEngine::glyphOutline(*font, getText(), QPointF()) : GeneralPath());
}

QRectF GlyphSymbol::logicalBounds() const
{
    if (!getFont())
        return SymbolShape::logicalBounds();
    if (!m_textBounds)
        m_textBounds = TextEngine::stringBounds(*getFont(), getText());
    // The cached bounds stay at the origin, so moving the symbol needs no new measuring.
    return m_textBounds->translated(drawOrigin());
}
