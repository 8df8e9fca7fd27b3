#pragma once

#include "notation/NotationBox.h"

// The box of "\frac{{numerator}{denominator}}" and of the small fraction
// "\sfrac{...}", drawn at 0.667 of the size (no smaller than 0.55 of the
// base size in all). Of the groups in the fraction's group, the first that
// adds runs is the numerator, the second the denominator; a third ends the
// fraction (what is left of its group is passed over), and text between
// the groups shows nothing. The runs it adds, in list order: an empty
// start run, the numerator's and the denominator's runs (each part led by
// an empty run attached to the start run, so that both start where the
// fraction does), the bar (FractionBar, attached to the start run too) and
// an empty end run after the bar. The numerator stands above the axis
// (0.45 of the font's reference ascent), the denominator below it. Without
// a numerator only the start run is added.
//
// Two instances, of "frac" and "sfrac"; select gives the keyword's.
class FractionBox : public NotationBox
{
public:
    static constexpr float SMALL_SCALE = 0.667f;
    static constexpr float LEAST_SCALE = 0.55f;
    static constexpr float AXIS = 0.45f;

    // The instance of "frac".
    static const FractionBox &getInstance();

    // The instance of "sfrac" for that keyword, else that of "frac".
    const NotationBox &select(const QString &keyword) const override;
    int parse(const std::optional<QTransform> &context, const TextFont &font, TextRunList &runs,
              std::optional<MarkupAttributeMap> attributes, TextRun *prevRun,
              NotationParseState &state) const override;
    // The parent's x and y scales without its translation; none gives the
    // identity.
    std::optional<QTransform> childContext(const TextFont &font,
                                           const std::optional<QTransform> &parentContext) const override;
    bool firstRunAttached() const override { return true; }

    bool isSmallFraction() const { return m_smallFraction; }

private:
    explicit FractionBox(bool smallFraction);

    // The context of the fraction's runs: for a small fraction the parent's
    // scaled down.
    std::optional<QTransform> fractionContext(const std::optional<QTransform> &context) const;
    // Gives the runs their places in the list from first on and readies
    // them to be moved by the box and its bar.
    static void prepare(TextRunList &part, qsizetype first);

    const bool m_smallFraction;
};
