/*
 * Draws an accent as a character outline in two steps: setUp fixes its height and font, then build
 * centres it over the enclosed runs. build measures the path that setUp stored, so setUp has to
 * come first.
 */
#include "notation/AccentGlyph.h"

#include "util/TextEngine.h"

AccentGlyph::AccentGlyph(char32_t accentChar, const TextRunList &enclosedRuns)
    : SymbolShape(QString::fromUcs4(&accentChar, 1))
    , m_accentChar(accentChar)
    , m_enclosedRuns(enclosedRuns)
{
}

TextFont AccentGlyph::accentFontFor(const TextFont &font, char32_t accentChar)
{
    return TextEngine::canDisplay(font, accentChar) ? font : defaultFontLike(font);
}

void AccentGlyph::setFont(const std::optional<TextFont> &font)
{
    if (font)
        SymbolShape::setFont(accentFontFor(*font, m_accentChar));
}

void AccentGlyph::setUp(const TextFont &font, qreal y)
{
    if (!getFont())
        setFont(font);
    const TextFont own = *getFont();
    GeneralPath outline = TextEngine::glyphOutline(own, getText(), QPointF());
    // The ink's bottom is moved to y. For ink 2 high and y = -8, k is (2 + 8) / 8 = 1.25, so a
    // size 12 font becomes 15. The stored outline keeps its size, as it was made before the font
    // grew.
    const QRectF ink = pathBounds(outline);
    outline = outline.transformed(QTransform::fromTranslate(0.0, y - ink.bottom()));
    setPath(outline);
    // At y = 0 the division has no meaning, so the font stays.
    if (y != 0.0) {
        const qreal k = (ink.height() - y) / -y;
        if (k > 0.0)
            SymbolShape::setFont(own.withSize(float(qreal(own.size()) * k)));
    }
    invalidate();
}

void AccentGlyph::build(const RunRange &range)
{
    Q_UNUSED(range);
    QRectF content;
    for (const TextRunPtr &run : m_enclosedRuns)
        content = content.united(run->bounds2D());
    const QRectF ink = pathBounds(getPath());
    setXOffset(getXOffset() + (content.left() - getX() - ink.left()) + (content.width() - ink.width()) / 2.0);
    invalidate();
    m_enclosedRuns.clear();
}
