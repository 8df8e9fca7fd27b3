#pragma once

#include "paint/PaintAgentGenerator.h"

// What the two gradient generators share. Their gradient blocks of the older
// object text are read by GradientPaintAgentGeneratorReader.
class GradientPaintAgentGenerator : public PaintAgentGenerator
{
protected:
    GradientPaintAgentGenerator() = default;
};
