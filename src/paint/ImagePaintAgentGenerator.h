#pragma once

#include "paint/PaintAgentGenerator.h"

// The generator of the "Texture" kind; its texture blocks of the older object
// text are read by ImagePaintAgentGeneratorReader.
class ImagePaintAgentGenerator : public PaintAgentGenerator
{
public:
    static std::shared_ptr<ImagePaintAgentGenerator> instance();

    // Takes an ImagePaintParam and makes the texture of its file name (the
    // record's transform, grey-scale flag and alpha are for the editors);
    // any other record throws StellarcException.
    PaintAgentPtr createPaintAgent(const PaintParam &param) const override;
    QString getKind() const override;

    ImagePaintAgentGenerator() = default;
};
