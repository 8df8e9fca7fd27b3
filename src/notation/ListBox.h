#pragma once

#include "notation/NotationBox.h"

// The box of "\list{...}" and "\item{...}": a list holds items, an item its
// text and maybe items of its own. Each item gets a label (the bullet "•",
// the symbol of an "autolabel=&name" pattern, its number in the pattern,
// "[#]" standing for it or "n." appended, or the runs of a "\label{...}"
// group that comes before its text) at the bullet indent, and its text
// starts at the text indent past the label (a LabelSpacer makes the room).
// Continuation lines of a list start at its bullet indent, those of an
// item at its bullet indent plus its text indent.
//
// The indents, for a group font of size s: "bullind", else 1.8 s (whole
// units) for a list and 0 for an item; "textind" (not below 0), else 1.8 s
// in whole units. The items of a group are numbered 1, 2, ... ("item_count")
// unless they start a pattern of their own under a group with one; the
// pattern passed on to what an item holds carries the item's number
// ("1." in front of "[#]", or appended), so items nested in item 1 are
// numbered 1.1., 1.2. and so on. A list gets an empty label.
//
// Two instances, of "list" and "item"; select gives the keyword's.
class ListBox : public NotationBox
{
public:
    static constexpr float INDENT_PER_SIZE = 1.8f;
    // The bullet of an item without a pattern.
    static constexpr char16_t BULLET = u'\u2022';

    // The instance of "list".
    static const ListBox &getInstance();

    // The instance of "item" for that keyword, else that of "list".
    const NotationBox &select(const QString &keyword) const override;
    int parse(const std::optional<QTransform> &context, const TextFont &font, TextRunList &runs,
              std::optional<MarkupAttributeMap> attributes, TextRun *prevRun,
              NotationParseState &state) const override;
    const MarkupAttributeParser &attributeParser() const override;

    bool isItem() const { return m_item; }

    // The label of item n under the pattern: "[#]" replaced by n, or n and
    // "." appended; the pattern passed on by item n to what it holds: n and
    // "." in front of "[#]", or appended.
    static QString numberLabel(const QString &pattern, int n);
    static QString nestedPattern(const QString &pattern, int n);

private:
    explicit ListBox(bool item);

    // The label runs of an item without a label group, or the empty label
    // of a list.
    TextRunList makeLabel(const std::optional<QTransform> &context, const TextFont &font,
                          std::optional<MarkupAttributeMap> &attributes) const;

    const bool m_item;
};
