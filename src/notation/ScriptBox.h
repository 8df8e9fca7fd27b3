#pragma once

#include "notation/NotationBox.h"
#include "notation/RunRange.h"

// What superscripts and subscripts share: their content is drawn smaller
// (0.667 of the size, nested scripts no smaller than 0.55 of the base's)
// and moved up or down against the run before them, the base. The base
// stays the previous run for what follows, so a superscript and a
// subscript written after one base both measure against it, and what
// follows starts after the wider of them. A group that shows nothing adds
// no run.
class ScriptBox : public NotationBox
{
public:
    static constexpr float SCALE = 0.667f;
    static constexpr float LEAST_SCALE = 0.55f;

    // Clears what the parse left and gives prevRun: the base.
    TextRun *takeLastRun(TextRun *prevRun, NotationParseState &state) const override;
    // The plain group parse, then the new runs moved by the shift against
    // the base (scriptShift) less the context's y translation.
    int parse(const std::optional<QTransform> &context, const TextFont &font, TextRunList &runs,
              std::optional<MarkupAttributeMap> attributes, TextRun *prevRun,
              NotationParseState &state) const override;
    // A scale of SCALE, or the parent's x scale times SCALE but not under
    // LEAST_SCALE; no translation.
    std::optional<QTransform> childContext(const TextFont &font,
                                           const std::optional<QTransform> &parentContext) const override;
    bool firstRunAttached() const override { return true; }

    // Moves the runs [start, end) of an operator's limit, placed as a script
    // of the operator glyph before it was stretched (shaped as the
    // unstretched glyph is), to follow the stretched glyph: by limitShift.
    void shiftLimit(const TextRun &glyph, const TextRun &unstretched, const TextFont &font,
                    const TextRunList &runs, qsizetype start, qsizetype end) const;

protected:
    ScriptBox() = default;

    // The move of the script runs, of the extents measured in font, against
    // the base: none when there is no base (none, or the empty run that
    // starts the text).
    virtual qreal scriptShift(const TextRun *base, const RunRange::VerticalExtents &range,
                              const TextFont &font) const = 0;
    // How far a limit follows the glyph when it is stretched from the shape
    // of unstretched.
    virtual qreal limitShift(const TextRun &glyph, const TextRun &unstretched, const TextFont &font) const = 0;
    // The ascent of the line of letters in the font.
    static qreal referenceAscent(const TextFont &font);
};
