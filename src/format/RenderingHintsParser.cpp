/*
 * Splits the text into words and lets each known word change a value that starts from the
 * defaults.
 */
#include "format/RenderingHintsParser.h"

#include "format/ValueTokens.h"
#include "xcomponent/XComponent.h"

ReadValue RenderingHintsParser::parse(ReadContext &context, const QString &text) const
{
    Q_UNUSED(context);
    return ReadValue::of(hints(text));
}

RenderingHintsValue RenderingHintsParser::hints(const QString &text)
{
    RenderingHintsValue value;
    for (const QStringView word : ValueTokens::split(text, u" ;,\r\t\n")) {
        // No word sets a field back to its default, so order and repeats do not matter.
        // "antiAliasingOff strokePrecise" gives the same value as "optimizeSpeed".
        if (word == u"antiAliasingOff") {
            value.antiAliasing = false;
        } else if (word == u"strokePrecise" || word == u"geometricPrecision") {
            value.strokeControl = XComponent::STROKE_PRECISE;
        } else if (word == u"optimizeSpeed") {
            value.antiAliasing = false;
            value.strokeControl = XComponent::STROKE_PRECISE;
        }
    }
    return value;
}
