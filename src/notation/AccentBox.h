#pragma once

#include "notation/WrappingBox.h"

#include <array>

// The box of the accents over content: "\dot", "\ddot", "\dddot" (one to
// three dots), "\vec" (an arrow), "\harp" (a harpoon), "\tilde", "\hat",
// "\gaccent" (a grave accent) and "\bar". The accent (AccentGlyph) stands
// 0.8 of the content's ascent above the baseline, centred on the content;
// what follows the group follows the content.
//
// One instance per keyword; select gives the keyword's, and keeps this one
// for a keyword it does not know.
class AccentBox : public WrappingBox
{
public:
    static constexpr qreal HEIGHT = 0.8;

    // The instance of "dot".
    static const AccentBox &getInstance();
    static const QStringList &keywords();

    const NotationBox &select(const QString &keyword) const override;

    char32_t getAccentChar() const { return m_accentChar; }

protected:
    TextRunPtr createShape(const TextRunList &content, const RunRange::VerticalExtents &extents,
                           const std::optional<QTransform> &context, const TextFont &font,
                           std::optional<MarkupAttributeMap> &attributes,
                           const NotationParseState &state) const override;
    bool shapeIsLastRun() const override { return false; }

private:
    explicit AccentBox(char32_t accentChar);
    // One box per keyword, in the order of keywords.
    static const std::array<AccentBox, 9> &instances();

    const char32_t m_accentChar;
};
