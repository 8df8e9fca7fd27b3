#pragma once

#include "notation/SymbolShape.h"

#include <QRectF>
#include <QString>

#include <optional>

// A symbol of the markup drawn from the outline of its text in its own font
// (the default family, for a character the text's font lacks): the text
// stays the symbol's text, but no fallback font of the platform's text
// layout draws it. Its logical bounds are the text's string bounds in its
// font at the draw origin, or the path's bounds while it has no font.
class GlyphSymbol : public SymbolShape
{
public:
    explicit GlyphSymbol(const QString &text);

    // The path follows the font: the outline of the text in it (none: an
    // empty path).
    void setFont(const std::optional<TextFont> &font) override;
    // The symbol may move to the next line as a text run does.
    bool isBreakable() const override { return TextRun::isBreakable(); }
    bool wrapsContent() const override { return false; }

protected:
    QRectF logicalBounds() const override;

private:
    // The string bounds at (0, 0), kept while the font stays.
    mutable std::optional<QRectF> m_textBounds;
};
