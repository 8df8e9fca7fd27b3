/*
 * Builds a transition from the attributes of the start tag and enters it in the context, which is
 * how the object outlives this call. The attributes are read before the content is skipped, since
 * skipping moves the parser on.
 */
#include "format/TransitionHandler.h"

#include "format/ReadContext.h"
#include "format/SkipElementHandler.h"
#include "format/XmlPullParser.h"
#include "page/TransitionCatalog.h"
#include "util/NumberParser.h"

ReadValue TransitionHandler::handle(ReadContext &context, XmlPullParser &parser) const
{
    const QString durationText = parser.getAttributeValue(QStringLiteral("transition-dur"));
    // A missing duration stays 0 without a word; an unreadable one also stays 0 but is warned
    // about, and the transition is still made.
    float duration = 0.0f;
    if (!durationText.isEmpty()) {
        if (const std::optional<float> value = NumberParser::parseFiniteFloat(durationText))
            duration = *value;
        else
            context.warn(QStringLiteral("The transition duration \"%1\" at line %2 is not a number.")
                             .arg(durationText)
                             .arg(parser.getLineNumber()));
    }
    auto transition = std::make_shared<TransitionCatalog>(
        parser.getAttributeValue(QStringLiteral("type")), duration,
        parser.getAttributeValue(QStringLiteral("svgImpl-file")));
    transition->setReverseByName(parser.getAttributeValue(QStringLiteral("direction")));
    const QString dhtml = parser.getAttributeValue(QStringLiteral("alt-dhtml-trans"));
    // Tests for null, not for empty, so an empty text that is not null is passed on.
    if (!dhtml.isNull())
        transition->setDhtmlTransition(dhtml);
    const QString id = parser.getAttributeValue(QStringLiteral("id"));
    if (!id.isEmpty()) {
        transition->setId(id);
        context.insert(id, ReadValue::of(transition));
    }
    SkipElementHandler::getInstance().handle(context, parser);
    return ReadValue();
}
