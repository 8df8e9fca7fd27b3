#pragma once

#include "notation/NotationBox.h"

#include <optional>

// The box of "\xrarrow{...}", "\xlarrow{...}", "\xlrarrow{...}" (arrows
// right, left and both ways) and "\xline{...}" (no heads, the arrow kind of
// the last of these keywords in the text). A "sub" group that comes first
// is the label under the arrow; everything else in the group is the label
// over it. Labels are drawn at script size. The runs it adds, in list
// order: an empty start run, the under label's and the over label's runs
// (each led by an empty run attached to the start run), the arrow
// (ExtArrow, attached to the start run, at least "length" long) and an
// empty end run after it.
//
// One instance per keyword; select gives the keyword's.
class ExtArrowBox : public NotationBox
{
public:
    static constexpr float SCALE = 0.667f;
    static constexpr float LEAST_SCALE = 0.55f;
    static constexpr float AXIS = 0.4f;

    // The instance of "xrarrow".
    static const ExtArrowBox &getInstance();
    static const QStringList &keywords();

    const NotationBox &select(const QString &keyword) const override;
    int parse(const std::optional<QTransform> &context, const TextFont &font, TextRunList &runs,
              std::optional<MarkupAttributeMap> attributes, TextRun *prevRun,
              NotationParseState &state) const override;
    // The script size: SCALE, or the parent's x scale times SCALE but not
    // under LEAST_SCALE.
    std::optional<QTransform> childContext(const TextFont &font,
                                           const std::optional<QTransform> &parentContext) const override;
    bool firstRunAttached() const override { return true; }

    bool hasHeads() const { return m_hasHeads; }
    // None: the kind of the last arrow of the text.
    const std::optional<int> &getArrowKind() const { return m_arrowKind; }

private:
    ExtArrowBox(std::optional<int> arrowKind, bool hasHeads);

    const std::optional<int> m_arrowKind;
    const bool m_hasHeads;
};
