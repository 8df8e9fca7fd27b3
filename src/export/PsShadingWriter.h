#pragma once

#include <QGradient>

class PsOutput;

// Writes a linear or radial gradient with pad spread as a LanguageLevel 3
// shading and paints it with shfill over the current clip: a type 2
// (axial) or type 3 (radial, from the focal circle to the outer circle)
// shading in the gradient's own coordinates, extended at both ends, its
// colours given by a stitching function of linear type 2 pieces between
// the stops (the first and last stop's colour held up to 0 and 1).
class PsShadingWriter
{
public:
    PsShadingWriter() = delete;

    // False (and nothing written) for another kind of gradient.
    static bool write(PsOutput &output, const QGradient &gradient);
};
