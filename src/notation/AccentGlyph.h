#pragma once

#include "notation/SymbolShape.h"

#include <QString>

// An accent centred over its content ("\vec{AB}", "\hat{x}" and their
// kin): the filled outline of one character, from the font it is given when
// that font has the character, else from the default family in its style
// and size. The accent stands on a height above the baseline; its font is
// grown so that the line it stands in leaves room for it.
class AccentGlyph : public SymbolShape
{
public:
    AccentGlyph(char32_t accentChar, const TextRunList &enclosedRuns);

    bool wrapsContent() const override { return true; }
    bool isFilled() const override { return true; }
    bool paintsBackground() const override { return true; }
    // Through the accent font choice; none is kept.
    void setFont(const std::optional<TextFont> &font) override;
    // The outline with its bottom at y of its own coordinates (y below 0:
    // above the baseline), and the font grown to reach over it. Without a
    // font of its own the glyph takes font.
    void setUp(const TextFont &font, qreal y);
    // Centres the accent's ink on the content.
    void build(const RunRange &range) override;

    // The font the accent is drawn from for the requested one.
    static TextFont accentFontFor(const TextFont &font, char32_t accentChar);

    char32_t getAccentChar() const { return m_accentChar; }
    const TextRunList &getEnclosedRuns() const { return m_enclosedRuns; }

private:
    const char32_t m_accentChar;
    TextRunList m_enclosedRuns;
};
