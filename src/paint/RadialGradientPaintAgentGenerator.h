#pragma once

#include "paint/GradientPaintAgentGenerator.h"

// The generator of the "RadialGradient" kind.
class RadialGradientPaintAgentGenerator : public GradientPaintAgentGenerator
{
public:
    static std::shared_ptr<RadialGradientPaintAgentGenerator> instance();

    // Takes a RadialGradientPaintParam; any other record throws
    // StellarcException.
    PaintAgentPtr createPaintAgent(const PaintParam &param) const override;
    QString getKind() const override;

    RadialGradientPaintAgentGenerator() = default;
};
