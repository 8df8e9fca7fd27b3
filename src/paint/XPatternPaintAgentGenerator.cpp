/*
 * Turns a pattern record into the paint that draws it, through one shared generator whose kind
 * name is taken from the paint class itself.
 */
#include "paint/XPatternPaintAgentGenerator.h"

#include "paint/XPatternPaintAgent.h"
#include "paint/XPatternPaintParam.h"
#include "util/StellarcException.h"

std::shared_ptr<XPatternPaintAgentGenerator> XPatternPaintAgentGenerator::instance()
{
    static const auto generator = std::make_shared<XPatternPaintAgentGenerator>();
    return generator;
}

PaintAgentPtr XPatternPaintAgentGenerator::createPaintAgent(const PaintParam &param) const
{
    const auto *record = dynamic_cast<const XPatternPaintParam *>(&param);
    if (!record)
        throw StellarcException(
            QStringLiteral("A \"CustomPattern\" paint needs a pattern record, not \"%1\"").arg(param.getKind()));
    // Records derived from XPatternPaintParam pass the cast too, and getContent is virtual, so a
    // kind that generates its content brings it up to date during this call.
    return std::make_shared<XPatternPaintAgent>(record->getContent(), record->getAnchorBounds(),
                                                record->getBackground(), record->getTransform());
}

QString XPatternPaintAgentGenerator::getKind() const
{
    return XPatternPaintAgent::kind();
}
