#pragma once

#include "paint/PaintAgentGenerator.h"

// The generator of the "CustomPattern" kind.
class XPatternPaintAgentGenerator : public PaintAgentGenerator
{
public:
    static std::shared_ptr<XPatternPaintAgentGenerator> instance();

    // Takes an XPatternPaintParam (or a kind of it): the pattern of its
    // content, bounds, background and transform. Any other record throws
    // StellarcException.
    PaintAgentPtr createPaintAgent(const PaintParam &param) const override;
    // A pattern block of the older object text up to "</Paint": its content
    // element ("<Object", "<Group"; the last one read), nested definitions,
    // "<anchor-bound" x y width height (kept when width and height are above
    // 0) and the antialiasing flags. Without content it defines nothing.
    // Nesting and element counts are those of the read when `definitions`
    // is its reading context.
    PaintAgentPtr read(StringTokenizer &tokenizer, DefinitionTable &definitions) const override;
    QString getKind() const override;

    XPatternPaintAgentGenerator() = default;
};
