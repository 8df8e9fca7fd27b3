/*
 * Builds a stroke from the attributes of a definition element and enters it in the context for
 * later references. The attributes are gathered into locals first, then the element is skipped,
 * and after that the values are judged. A refused definition therefore leaves the parser where an
 * accepted one does.
 */
#include "format/LineStyleDefinitionHandler.h"

#include "format/LineStyleSyntax.h"
#include "format/ReadContext.h"
#include "format/SkipElementHandler.h"
#include "format/XmlPullParser.h"
#include "stroke/BasicStrokeParam.h"
#include "util/NumberParser.h"

ReadValue LineStyleDefinitionHandler::handle(ReadContext &context, XmlPullParser &parser) const
{
    // Taken before the parser moves on, so that warnings name this element and its line.
    const QString what = QStringLiteral("element \"%1\" at line %2")
                             .arg(parser.getName())
                             .arg(parser.getLineNumber());
    QString id;
    float width = 1.0f;
    int cap = GenericStroke::CAP_BUTT;
    int join = GenericStroke::JOIN_MITER;
    float miterLimit = 2.0f;
    std::optional<QList<float>> dashes;
    float offset = 0.0f;
    QString unreadable;
    // Just the first unreadable attribute is remembered for the warning; the loop still goes
    // through the rest.
    auto number = [&](const QString &name, const QString &text, float &target) {
        if (NumberParser::trim(text).isEmpty())
            return;
        if (const std::optional<float> value = NumberParser::parseFiniteFloat(text))
            target = *value;
        else if (unreadable.isEmpty())
            unreadable = name;
    };
    for (int i = 0; i < parser.getAttributeCount(); ++i) {
        const QString name = parser.getAttributeName(i);
        const QString text = parser.getAttributeValue(i);
        if (name == u"id")
            id = text;
        else if (name == u"linewidth")
            number(name, text, width);
        else if (name == u"linecap")
            cap = LineStyleSyntax::capOf(text).value_or(cap);
        else if (name == u"linejoin")
            join = LineStyleSyntax::joinOf(text).value_or(join);
        else if (name == u"miterlimit")
            number(name, text, miterLimit);
        else if (name == u"dasharray")
            dashes = LineStyleSyntax::dashArrayOf(text);
        else if (name == u"dashoffset")
            number(name, text, offset);
    }
    // This has to follow the attribute loop, since it advances the parser, and precede the returns
    // below, which would otherwise leave the content unread.
    SkipElementHandler::getInstance().handle(context, parser);
    if (!unreadable.isEmpty()) {
        context.warn(QStringLiteral("No line style from %1: attribute \"%2\" is not a number.")
                         .arg(what, unreadable));
        return ReadValue();
    }
    const GenericStrokePtr stroke = LineStyleSyntax::createStroke(
        context, BasicStrokeParam(width, cap, join, miterLimit, dashes, offset), what);
    if (!stroke)
        return ReadValue();
    // A stroke without an id is still returned, but it is not entered in the context.
    if (!id.isEmpty()) {
        stroke->setId(id);
        context.insert(id, stroke);
    }
    return stroke;
}
