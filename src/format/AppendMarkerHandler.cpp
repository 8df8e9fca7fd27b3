/*
 * Turns the collected attributes of one marker child into an ArrowStyle. The arrowhead is looked
 * up by id in the read context, so it must have been stored there before this element is read. A
 * missing arrowhead drops the whole marker, while an unreadable angle costs only the rotation;
 * both leave a warning.
 */
#include "format/AppendMarkerHandler.h"

#include "format/FractionParser.h"
#include "format/OrientText.h"
#include "format/ReadContext.h"
#include "format/ReferenceParser.h"
#include "format/ReferenceText.h"
#include "format/SkipElementHandler.h"
#include "format/XmlPullParser.h"
#include "xcomponent/ArrowStyle.h"

namespace {

// getAttributeParser hands out this object's address, so it has to outlive the call.
const FractionParser FRACTION_PARSER;

} // namespace

QString AppendMarkerHandler::getListKey(const QString &) const
{
    return QString();
}

const AttributeParser *AppendMarkerHandler::getAttributeParser(const ReadContext &context,
                                                               const QString &name) const
{
    if (name == POSITION_KEY)
        return &FRACTION_PARSER;
    // Both stay plain text for createResult, which resolves the reference itself and can name the
    // element and line when the angle is bad.
    if (name == SOURCE_KEY || name == ORIENT_KEY)
        return nullptr;
    return ElementHandler::getAttributeParser(context, name);
}

void AppendMarkerHandler::inheritFromParent(ReadContext &, PropertyMap &) const
{
}

const TagHandler *AppendMarkerHandler::getChildHandler(const ReadContext &, const QString &) const
{
    return &SkipElementHandler::getInstance();
}

ReadValue AppendMarkerHandler::createResult(ReadContext &context, XmlPullParser &parser,
                                            PropertyMap &properties) const
{
    const QString id = ReferenceText::idOf(properties.text(SOURCE_KEY));
    const ArrowheadPtr *arrowhead = nullptr;
    // An empty id skips the look-up and leaves an empty value, which ends in the same warning as
    // an unknown id. The value stays in a named local while the pointer obtained from it is in
    // use.
    const ReadValue source = id.isEmpty() ? ReadValue() : context.value(id);
    arrowhead = source.get<ArrowheadPtr>();
    // Two cases: the value is not an arrowhead at all, or it holds a null one.
    if (!arrowhead || !*arrowhead) {
        context.warn(ReferenceParser::notRenderedWarning(id));
        return ReadValue();
    }
    double position = 0.0;
    if (const std::optional<double> fraction = properties.get<double>(POSITION_KEY))
        position = *fraction;
    float rotation = 0.0f;
    // An absent attribute silently means 0 degrees; one that is present but unreadable also gives
    // 0, with a warning.
    if (properties.contains(ORIENT_KEY)) {
        if (const std::optional<float> parsed = OrientText::parse(properties.text(ORIENT_KEY)))
            rotation = *parsed;
        else
            context.warn(QStringLiteral("Attribute \"orient\" of element \"%1\" at line %2 is ignored: not an "
                                        "angle")
                             .arg(parser.getName())
                             .arg(parser.getLineNumber()));
    }
    return ReadValue::of(ArrowStyle(float(position), rotation, *arrowhead));
}
