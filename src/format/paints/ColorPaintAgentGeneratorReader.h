#pragma once

#include "format/paints/PaintAgentGeneratorReader.h"

// Reads the "<Color" blocks of the older object text, the colour paints
// of ColorPaintAgentGenerator:
//   <Color <id NAME <rgba R G B A </Color
class ColorPaintAgentGeneratorReader : public PaintAgentGeneratorReader
{
public:
    ColorPaintAgentGeneratorReader() = default;

    // Ends at "</Color" or the end of input without a colour (null), or right
    // after the fourth number of "<rgba"; other tokens are passed over. A
    // component that is not a decimal integer in 0..255 throws FormatException.
    PaintAgentPtr read(StringTokenizer &tokenizer, DefinitionTable &definitions) const override;
};
