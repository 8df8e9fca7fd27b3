#pragma once

#include "paint/PaintAgentGenerator.h"

// The generator of the "CustomPattern" kind; its pattern blocks of the older
// object text are read by XPatternPaintAgentGeneratorReader.
class XPatternPaintAgentGenerator : public PaintAgentGenerator
{
public:
    static std::shared_ptr<XPatternPaintAgentGenerator> instance();

    // Takes an XPatternPaintParam (or a kind of it): the pattern of its
    // content, bounds, background and transform. Any other record throws
    // StellarcException.
    PaintAgentPtr createPaintAgent(const PaintParam &param) const override;
    QString getKind() const override;

    XPatternPaintAgentGenerator() = default;
};
