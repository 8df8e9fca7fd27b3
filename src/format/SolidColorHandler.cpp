/*
 * Reads a colour definition into a paint and stores it in the context under its id, where
 * references can find it. The colour attribute gets its own parser, so by the time createResult
 * runs the property is already a QColor.
 */
#include "format/SolidColorHandler.h"

#include "format/ColorValueParser.h"
#include "format/PropertyMap.h"
#include "format/ReadContext.h"
#include "format/SkipElementHandler.h"
#include "format/XmlPullParser.h"
#include "paint/ColorPaintParam.h"
#include "paint/PaintAgentFactory.h"

QString SolidColorHandler::getListKey(const QString &) const
{
    return QString();
}

void SolidColorHandler::readChildren(ReadContext &context, XmlPullParser &parser, PropertyMap &) const
{
    // Moves the parser to the element's end tag, so reading goes on after the definition.
    SkipElementHandler::getInstance().handle(context, parser);
}

const AttributeParser *SolidColorHandler::getAttributeParser(const ReadContext &context, const QString &name) const
{
    // This name is answered before the general lookup; other names go to the base class.
    if (name == COLOR_KEY)
        return &ColorValueParser::getInstance();
    return ElementHandler::getAttributeParser(context, name);
}

ReadValue SolidColorHandler::createResult(ReadContext &context, XmlPullParser &, PropertyMap &properties) const
{
    const std::optional<QColor> color = properties.get<QColor>(COLOR_KEY);
    if (!color)
        return ReadValue();
    const PaintAgentPtr paint = PaintAgentFactory::createPaintAgent(ColorPaintParam(*color));
    if (!paint)
        return ReadValue();
    const QString id = properties.text(ID_KEY);
    // A paint without an id is still returned, but cannot be found by reference.
    if (!id.isEmpty()) {
        // The context and the caller get the same paint object, with its id already set.
        paint->setId(id);
        context.insert(id, paint);
    }
    return paint;
}
