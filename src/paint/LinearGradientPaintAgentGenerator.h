#pragma once

#include "paint/GradientPaintAgentGenerator.h"

// The generator of the "LinearGradient" kind.
class LinearGradientPaintAgentGenerator : public GradientPaintAgentGenerator
{
public:
    static std::shared_ptr<LinearGradientPaintAgentGenerator> instance();

    // Takes a LinearGradientPaintParam; any other record throws
    // StellarcException.
    PaintAgentPtr createPaintAgent(const PaintParam &param) const override;
    QString getKind() const override;

    LinearGradientPaintAgentGenerator() = default;
};
