#pragma once

#include "notation/NotationBox.h"

#include <QStringList>

// The box of the column and row styles of a matrix ("\colstyle{$index=1;...$}",
// "\rowstyle{...}") and of "\comment{...}": it reads its group up to the
// closing brace and adds nothing. A matrix keeps a style's attributes for
// the cells of its column or row; anywhere else, as a comment, the group
// shows nothing. What follows the group links to the run before it.
class TableStyleBox : public NotationBox
{
public:
    static const TableStyleBox &getInstance();
    static const QStringList &keywords();

    TextRun *takeLastRun(TextRun *prevRun, NotationParseState &state) const override;
    int parse(const std::optional<QTransform> &context, const TextFont &font, TextRunList &runs,
              std::optional<MarkupAttributeMap> attributes, TextRun *prevRun,
              NotationParseState &state) const override;
    const MarkupAttributeParser &attributeParser() const override;

private:
    TableStyleBox() = default;
};
