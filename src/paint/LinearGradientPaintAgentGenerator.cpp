/*
 * Makes linear gradient paints from linear gradient records through one shared generator.
 * createPaintAgent checks the record's type, hands its values to the constructor, which builds the
 * brush, and then copies the bounding-box flag.
 */
#include "paint/LinearGradientPaintAgentGenerator.h"

#include "paint/LinearGradientPaintAgent.h"
#include "paint/LinearGradientPaintParam.h"
#include "util/StellarcException.h"

std::shared_ptr<LinearGradientPaintAgentGenerator> LinearGradientPaintAgentGenerator::instance()
{
    static const auto generator = std::make_shared<LinearGradientPaintAgentGenerator>();
    return generator;
}

PaintAgentPtr LinearGradientPaintAgentGenerator::createPaintAgent(const PaintParam &param) const
{
    // A radial record fails this cast even though it shares the gradient base class.
    const auto *record = dynamic_cast<const LinearGradientPaintParam *>(&param);
    if (!record)
        throw StellarcException(
            QStringLiteral("A \"LinearGradient\" paint needs a linear gradient record, not \"%1\"").arg(param.getKind()));
    auto paint = std::make_shared<LinearGradientPaintAgent>(
        record->getStartX(), record->getStartY(), record->getEndX(), record->getEndY(), record->getColors(),
        record->getFractions(), record->getCycleMethod(), record->getTransform(), record->isSRGB());
    // The constructor takes no such flag, so it is set here, before the paint is handed out.
    paint->setBoundingBoxUnits(record->isBoundingBoxUnits());
    return paint;
}

QString LinearGradientPaintAgentGenerator::getKind() const
{
    return LinearGradientPaintAgent::kind();
}
