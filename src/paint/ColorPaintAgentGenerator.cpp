/*
 * Turns a colour record into a ColorPaintAgent, through one shared generator that instance()
 * creates on first use.
 */
#include "paint/ColorPaintAgentGenerator.h"

#include "paint/ColorPaintAgent.h"
#include "paint/ColorPaintParam.h"
#include "util/StellarcException.h"

std::shared_ptr<ColorPaintAgentGenerator> ColorPaintAgentGenerator::instance()
{
    static const auto generator = std::make_shared<ColorPaintAgentGenerator>();
    return generator;
}

PaintAgentPtr ColorPaintAgentGenerator::createPaintAgent(const PaintParam &param) const
{
    // The record's actual type decides, not its kind name; any other record raises an exception
    // rather than giving a null paint.
    const auto *colorParam = dynamic_cast<const ColorPaintParam *>(&param);
    if (!colorParam)
        throw StellarcException(QStringLiteral("A \"color\" paint needs a colour record, not \"%1\"").arg(param.getKind()));
    return std::make_shared<ColorPaintAgent>(colorParam->getColor());
}

QString ColorPaintAgentGenerator::getKind() const
{
    return ColorPaintAgent::kind();
}
