/*
 * Turns one filter primitive element into the value handed to the enclosing filter: the element's
 * name selects a form, and that form reads the element and moves the parser.
 */
#include "format/filters/Jqv2FilterParser.h"

#include "format/ReadContext.h"
#include "format/SkipElementHandler.h"
#include "format/XmlPullParser.h"
#include "format/filters/FilterFactoryXml.h"

const std::shared_ptr<const Jqv2FilterParser> &Jqv2FilterParser::instance()
{
    static const std::shared_ptr<const Jqv2FilterParser> parser = std::make_shared<Jqv2FilterParser>();
    return parser;
}

ReadValue Jqv2FilterParser::handle(ReadContext &context, XmlPullParser &parser) const
{
    // Kept as a copy because readXml moves the parser, and the name is needed again below.
    const QString name = parser.getName();
    FilterParamPtr primitive;
    if (const FilterGeneratorXmlPtr form = FilterFactoryXml::getXml(name))
        primitive = form->readXml(context, parser);
    if (!primitive) {
        context.warn(QStringLiteral("The filter primitive \"%1\" cannot be read; it is left out").arg(name));
        // A form may return null after consuming its element, as GaussianBlurGenXml does for a
        // zero deviation. The parser then stands at an end tag, and skipping again would swallow
        // what follows.
        if (parser.getEventType() == XmlPullParser::START_TAG && parser.getName() == name)
            SkipElementHandler::getInstance().handle(context, parser);
        return ReadValue();
    }
    return ReadValue::of(primitive);
}
