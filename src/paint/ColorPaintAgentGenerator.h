#pragma once

#include "paint/PaintAgentGenerator.h"

// The generator of the "color" kind; its "<Color" blocks of the older object
// text are read by ColorPaintAgentGeneratorReader.
class ColorPaintAgentGenerator : public PaintAgentGenerator
{
public:
    static std::shared_ptr<ColorPaintAgentGenerator> instance();

    PaintAgentPtr createPaintAgent(const PaintParam &param) const override;
    QString getKind() const override;

    ColorPaintAgentGenerator() = default;
};
