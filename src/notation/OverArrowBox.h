#pragma once

#include "notation/WrappingBox.h"

#include <optional>

// The box of the arrows and lines over ("\orarrow", "\olarrow",
// "\olrarrow", "\obline") and under ("\urarrow", "\ularrow", "\ulrarrow",
// "\ubline") their content: right, left, both ways, or a line without heads
// of the kind of the text's last over or under arrow. The arrow
// (OverArrow) follows the content's runs; what follows the group follows
// the content.
//
// One instance per keyword; select gives the keyword's.
class OverArrowBox : public WrappingBox
{
public:
    // The instance of "orarrow".
    static const OverArrowBox &getInstance();
    static const QStringList &keywords();

    const NotationBox &select(const QString &keyword) const override;
    int parse(const std::optional<QTransform> &context, const TextFont &font, TextRunList &runs,
              std::optional<MarkupAttributeMap> attributes, TextRun *prevRun,
              NotationParseState &state) const override;

    bool isOver() const { return m_isOver; }
    bool hasHeads() const { return m_hasHeads; }
    // None: the kind of the last over or under arrow of the text.
    const std::optional<int> &getArrowKind() const { return m_arrowKind; }

protected:
    TextRunPtr createShape(const TextRunList &content, const RunRange::VerticalExtents &extents,
                           const std::optional<QTransform> &context, const TextFont &font,
                           std::optional<MarkupAttributeMap> &attributes,
                           const NotationParseState &state) const override;
    bool shapeIsLastRun() const override { return false; }

private:
    OverArrowBox(bool isOver, std::optional<int> arrowKind, bool hasHeads);
    static const OverArrowBox &instanceFor(const QString &keyword);

    const bool m_isOver;
    const std::optional<int> m_arrowKind;
    const bool m_hasHeads;
};
