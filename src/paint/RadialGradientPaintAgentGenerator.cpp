/*
 * Builds a radial gradient paint from its record, through one shared generator. The record's type
 * is checked first, then the geometry, colours and transform go through the constructor and the
 * bounding-box settings are added before the paint is returned.
 */
#include "paint/RadialGradientPaintAgentGenerator.h"

#include "paint/RadialGradientPaintAgent.h"
#include "paint/RadialGradientPaintParam.h"
#include "util/StellarcException.h"

std::shared_ptr<RadialGradientPaintAgentGenerator> RadialGradientPaintAgentGenerator::instance()
{
    // Made on the first call; the language guarantees a single initialisation even when threads
    // race here.
    static const auto generator = std::make_shared<RadialGradientPaintAgentGenerator>();
    return generator;
}

PaintAgentPtr RadialGradientPaintAgentGenerator::createPaintAgent(const PaintParam &param) const
{
    const auto *record = dynamic_cast<const RadialGradientPaintParam *>(&param);
    if (!record)
        throw StellarcException(
            QStringLiteral("A \"RadialGradient\" paint needs a radial gradient record, not \"%1\"").arg(param.getKind()));
    auto paint = std::make_shared<RadialGradientPaintAgent>(
        record->getStartX(), record->getStartY(), record->getEndX(), record->getEndY(), record->getFocus(),
        record->getColors(), record->getFractions(), record->getCycleMethod(), record->getTransform(),
        record->isSRGB());
    // These two are not constructor arguments, so they are set while this function is still the
    // sole owner.
    paint->setBoundingBoxUnits(record->isBoundingBoxUnits());
    paint->setGivenCoordinates(record->getGivenCoordinates());
    return paint;
}

QString RadialGradientPaintAgentGenerator::getKind() const
{
    return RadialGradientPaintAgent::kind();
}
