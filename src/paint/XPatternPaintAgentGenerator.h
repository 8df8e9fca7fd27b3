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
    // The pattern blocks of the older object text hold elements, which the
    // object reader reads; until it reads them here a block is passed over
    // up to its "</Paint" (nested paint blocks included) and defines
    // nothing.
    PaintAgentPtr read(StringTokenizer &tokenizer, DefinitionTable &definitions) const override;
    QString getKind() const override;

    XPatternPaintAgentGenerator() = default;
};
