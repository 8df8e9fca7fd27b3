/*
 * Makes texture paints from texture records through one shared generator, passing on only the file
 * name.
 */
#include "paint/ImagePaintAgentGenerator.h"

#include "paint/ImagePaintAgent.h"
#include "paint/ImagePaintParam.h"
#include "util/StellarcException.h"

std::shared_ptr<ImagePaintAgentGenerator> ImagePaintAgentGenerator::instance()
{
    static const auto generator = std::make_shared<ImagePaintAgentGenerator>();
    return generator;
}

PaintAgentPtr ImagePaintAgentGenerator::createPaintAgent(const PaintParam &param) const
{
    // The cast checks the record's actual type, not its kind text, which serves only for the error
    // message.
    const auto *record = dynamic_cast<const ImagePaintParam *>(&param);
    if (!record)
        throw StellarcException(
            QStringLiteral("A \"Texture\" paint needs a texture record, not \"%1\"").arg(param.getKind()));
    return std::make_shared<ImagePaintAgent>(record->getImageFile());
}

QString ImagePaintAgentGenerator::getKind() const
{
    return ImagePaintAgent::kind();
}
