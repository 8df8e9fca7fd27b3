#pragma once

#include "paint/PaintAgentGenerator.h"

// The generator of the "color" kind; it also reads the "<Color" blocks of the
// older object text:
//   <Color <id NAME <rgba R G B A </Color
class ColorPaintAgentGenerator : public PaintAgentGenerator
{
public:
    static std::shared_ptr<ColorPaintAgentGenerator> instance();

    PaintAgentPtr createPaintAgent(const PaintParam &param) const override;
    // Ends at "</Color" or the end of input without a colour (null), or right
    // after the fourth number of "<rgba"; other tokens are passed over. A
    // component that is not a decimal integer in 0..255 throws FormatException.
    PaintAgentPtr read(StringTokenizer &tokenizer, DefinitionTable &definitions) const override;
    QString getKind() const override;

    ColorPaintAgentGenerator() = default;
};
