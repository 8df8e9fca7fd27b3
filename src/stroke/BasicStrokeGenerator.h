#pragma once

#include "stroke/StrokeGenerator.h"

// The generator of the "Classic" kind. It also reads the "<LineStyle" blocks
// of the older object text, tags up to "</LineStyle":
//   <id NAME  <line-width W  <line-join bevel|miter|round
//   <line-cap butt|round|square  <miter-limit M  <dash-array D... </dash-array
//   <dash-phase P (read, not used)
// Unset values: width 1, butt caps, bevel joins, miter limit 1, solid.
class BasicStrokeGenerator : public StrokeGenerator
{
public:
    static std::shared_ptr<BasicStrokeGenerator> instance();

    BasicStrokeGenerator();

    GenericStrokePtr createStroke(const StrokeParam &param) const override;
    GenericStrokePtr read(StringTokenizer &tokenizer, DefinitionTable &definitions) const override;
    QString getKind() const override;

private:
    QString m_kind;
};
