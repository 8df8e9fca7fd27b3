#pragma once

#include "format/paints/PaintAgentGeneratorReader.h"

// Reads the pattern blocks of the older object text, the object patterns of
// XPatternPaintAgentGenerator (made through PaintAgentFactory).
class XPatternPaintAgentGeneratorReader : public PaintAgentGeneratorReader
{
public:
    XPatternPaintAgentGeneratorReader() = default;

    // A pattern block of the older object text up to "</Paint": its content
    // element ("<Object", "<Group"; the last one read), nested definitions,
    // "<anchor-bound" x y width height (kept when width and height are above
    // 0) and the antialiasing flags. Without content it defines nothing.
    // Nesting and element counts are those of the read when `definitions`
    // is its reading context.
    PaintAgentPtr read(StringTokenizer &tokenizer, DefinitionTable &definitions) const override;
};
