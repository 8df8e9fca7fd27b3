#pragma once

#include "notation/MatrixBox.h"

// The box of "\pmatrix{...}": a matrix (MatrixBox) between parentheses
// stretched to its height (FenceStretch, always with the cut of a line's
// leading and descent). The parentheses take the font of the group's
// attributes; what follows links to the closing one.
class ParenMatrixBox : public MatrixBox
{
public:
    static const ParenMatrixBox &getInstance();

    int parse(const std::optional<QTransform> &context, const TextFont &font, TextRunList &runs,
              std::optional<MarkupAttributeMap> attributes, TextRun *prevRun,
              NotationParseState &state) const override;

private:
    ParenMatrixBox() = default;
};
