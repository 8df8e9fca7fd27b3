#pragma once

#include "notation/NotationBox.h"

#include <QStringList>

// The box of "\left{...}", "\center{...}" and "\right{...}": the plain
// group, whose runs take the box's alignment code (0 left, 1 centre,
// 2 right) unless a group deeper inside gave them one already. The line
// layout aligns each line by the code of its first run that has one.
//
// One instance per code; select gives the keyword's, and the left one for
// any other keyword.
class AlignBox : public NotationBox
{
public:
    static constexpr int LEFT = 0;
    static constexpr int CENTER = 1;
    static constexpr int RIGHT = 2;

    // The instance of "left".
    static const AlignBox &getInstance();
    static const QStringList &keywords();

    const NotationBox &select(const QString &keyword) const override;
    int parse(const std::optional<QTransform> &context, const TextFont &font, TextRunList &runs,
              std::optional<MarkupAttributeMap> attributes, TextRun *prevRun,
              NotationParseState &state) const override;

    int getAlignment() const { return m_alignment; }

private:
    explicit AlignBox(int alignment);

    const int m_alignment;
};
