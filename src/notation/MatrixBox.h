#pragma once

#include "notation/NotationBox.h"

// The box of "\matrix{$col=2;gridon$ {a}{b} {c}{d}}": every nested group of
// its body (braced or any keyword group) is one cell, filled row by row
// into "col" columns (at least 1); text between the cells shows nothing.
// "\colstyle{$index=c;...$}" and "\rowstyle{$index=r;...$}" groups give the
// cells of column c or row r (from 1) their attributes; a cell's own come
// over its row's, those over its column's and those over the matrix's
// (but for "col", "hspace", "gridon", "borderon" and the position keys).
// A cell's "halign" ("align=left" or "right") places it in its column.
//
// It adds three runs: an empty start run, the grid (MatrixGrid, attached
// to the start run) that holds and places the cells, and an empty end run
// that what follows links to. The rows stand one below the other, each on
// one baseline, the whole matrix centred on the line; the grid's font is
// grown to reach over it. Without a cell only the start run is added, and
// the box reports no run.
//
// Its parse is public for the boxes that put a matrix inside their own
// construct (a matrix in parentheses).
class MatrixBox : public NotationBox
{
public:
    static constexpr float HSPACE_PER_SIZE = 0.6f;

    static const MatrixBox &getInstance();

    int parse(const std::optional<QTransform> &context, const TextFont &font, TextRunList &runs,
              std::optional<MarkupAttributeMap> attributes, TextRun *prevRun,
              NotationParseState &state) const override;
    // The parent's x and y scales without its translation; none gives the
    // identity.
    std::optional<QTransform> childContext(const TextFont &font,
                                           const std::optional<QTransform> &parentContext) const override;
    const MarkupAttributeParser &attributeParser() const override;

protected:
    MatrixBox() = default;
};
