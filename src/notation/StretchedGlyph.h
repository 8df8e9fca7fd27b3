#pragma once

#include "notation/SymbolShape.h"
#include "util/TextFont.h"

#include <QChar>

#include <optional>

// One character's outline stretched to a wanted height: big operators,
// fences, the radical. Until fit runs the path is empty. fit leaves the
// glyph's left edge at x 0 of its own coordinates and bears 6 % of the
// height on each side: the logical bounds reach that far beyond the path,
// and the path starts that far right of the run's x.
//
// The glyph's font is chosen from the font it is given (the glyph font
// choice): the glyph's own preferred font in that font's style and size
// when it has one that has a glyph for the character; else that font when it has a glyph for the character;
// else the default family in its style and size. So a character that the
// text's font lacks is drawn from the default family, never from whatever
// fallback the platform's text layout would pick.
class StretchedGlyph : public SymbolShape
{
public:
    // The radical sign U+221A, stretched uniformly.
    StretchedGlyph();
    // The opening flag tells an opening fence from a closing one; it
    // changes nothing here.
    StretchedGlyph(bool uniform, bool opening, QChar ch);

    // None is ignored; any other font goes through the glyph font choice.
    void setFont(const std::optional<TextFont> &font) override;
    // The cached extent unless the actual edge is asked for; else
    // x + dx - leftBearing + xOffset plus the width of the logical bounds.
    qreal getRight(bool actual) const override;

    // Stretches the glyph to be h tall with its lowest point at y = bottom
    // of its own coordinates, in its font (chosen from font when it has
    // none): the vertical factor is h over the outline's height, the
    // horizontal one the same when uniform, else a tenth of the vertical
    // stretch (1 + 0.1 (sy - 1)). The bearings and xOffset become 0.06 h,
    // and the font grows so that its line metrics cover the glyph. An
    // outline without height, or a height that is not above 0, leaves the
    // glyph at its natural size; no factor goes beyond MAX_STRETCH.
    void fit(const TextFont &font, qreal bottom, qreal h);
    // The glyph at its natural size, its natural bottom kept (a fit to its
    // own height); a blank glyph only takes its outline.
    void fitNatural(const TextFont &font);

    static constexpr qreal MAX_STRETCH = 1000.0;
    // The part of the height borne on each side.
    static constexpr qreal BEARING = 0.06;
    // The most natural outlines a thread keeps.
    static constexpr qsizetype OUTLINE_CACHE_SIZE = 512;

    // The font that the glyph font choice makes of f.
    TextFont glyphFontFor(const TextFont &f) const;

    float getLeftBearing() const { return m_leftBearing; }
    float getRightBearing() const { return m_rightBearing; }
    const std::optional<TextFont> &getGlyphFont() const { return m_glyphFont; }
    void setGlyphFont(const std::optional<TextFont> &font) { m_glyphFont = font; }
    QChar getGlyphChar() const { return m_glyphChar; }
    bool isUniform() const { return m_uniform; }
    bool isOpening() const { return m_opening; }

protected:
    // The path's bounds at the draw origin, widened by the bearings.
    QRectF logicalBounds() const override;

private:
    // The outline of the character in the glyph's font, at (0, 0).
    GeneralPath naturalOutline(const TextFont &font);

    float m_leftBearing = 0.0f;
    float m_rightBearing = 0.0f;
    std::optional<TextFont> m_glyphFont;
    QChar m_glyphChar;
    bool m_uniform = false;
    bool m_opening = false;
};
