/*
 * Gathers the content of a text-like element into one ordered list of SvgTextPiece values. collect
 * drives the parser, normalises and escapes character data itself, and hands child elements to the
 * calling handler's child handlers; pieces reads the list back when the result is built. Blank
 * collapsing spans several calls, so its state lives in the read's context and not here.
 */
#include "format/SvgTextRuns.h"

#include "format/ElementHandler.h"
#include "format/ReadContext.h"
#include "format/SkipElementHandler.h"
#include "format/XmlPullParser.h"

void SvgTextRuns::collect(ReadContext &context, XmlPullParser &parser, PropertyMap &properties,
                          const ElementHandler &handler)
{
    // Name and depth are taken before the parser moves on. The closing tag has to match both, so
    // the end of a nested element of the same name does not stop the loop.
    const QString name = parser.getName();
    const int depth = parser.getDepth();
    for (;;) {
        const XmlPullParser::EventType event = parser.next();
        if (event == XmlPullParser::END_DOCUMENT)
            return;
        if (event == XmlPullParser::END_TAG && parser.getDepth() == depth && parser.getName() == name)
            return;
        if (event == XmlPullParser::TEXT) {
            // White space is settled before escaping, and text that collapses to nothing leaves no
            // entry in the list.
            const QString plain = whiteSpace(context, parser.getText());
            if (plain.isEmpty())
                continue;
            ValueListPtr list = properties.list(LIST_KEY);
            if (!list) {
                list = std::make_shared<ValueList>();
                properties.insert(LIST_KEY, list);
            }
            list->append(ReadValue::of(SvgTextPiece{escape(plain), plain}));
            continue;
        }
        if (event != XmlPullParser::START_TAG)
            continue;
        const QString childName = parser.getName();
        // A child with the parent's own name, such as a tspan in a tspan, is resolved by a
        // separate method, so getChildHandler is not asked about it.
        const TagHandler *child = childName == name ? handler.getSameNameChildHandler()
                                                    : handler.getChildHandler(context, childName);
        // An unknown child still needs a handler to move the parser past its end tag; otherwise
        // its text would be collected as this element's own.
        if (!child)
            child = &SkipElementHandler::getInstance();
        handler.addProperty(context, properties, childName, child->handle(context, parser));
    }
}

QList<SvgTextPiece> SvgTextRuns::pieces(const PropertyMap &properties)
{
    QList<SvgTextPiece> result;
    if (const ValueListPtr list = properties.list(LIST_KEY)) {
        for (const ReadValue &value : *list) {
            if (const SvgTextPiece *piece = value.get<SvgTextPiece>())
                result.append(*piece);
        }
    }
    return result;
}

QString SvgTextRuns::escape(const QString &text)
{
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // "a_{b}" becomes "a\_\{b\}", while the underscore in "a_b" stays bare because no brace
        // follows it.
        const bool beforeGroup = i + 1 < text.size() && text.at(i + 1) == u'{';
        if (c == u'\\' || c == u'{' || c == u'}' || c == u'&' || ((c == u'^' || c == u'_') && beforeGroup))
            result.append(u'\\');
        result.append(c);
    }
    return result;
}

QString SvgTextRuns::whiteSpace(ReadContext &context, const QString &text)
{
    const bool preserve = context.value(PRESERVE_KEY).get<bool>() && *context.value(PRESERVE_KEY).get<bool>();
    QString result;
    result.reserve(text.size());
    if (preserve) {
        for (const QChar c : text)
            result.append(c == u'\n' || c == u'\r' || c == u'\t' ? QChar(u' ') : c);
        return result;
    }
    // With no state stored yet the text counts as ending in a blank, so leading blanks are
    // dropped.
    bool lastBlank = context.value(LAST_BLANK_KEY).get<bool>() ? *context.value(LAST_BLANK_KEY).get<bool>() : true;
    for (const QChar c : text) {
        // A newline vanishes without counting as a blank: "a\nb" gives "ab", and "a \n b" gives "a
        // b".
        if (c == u'\n' || c == u'\r')
            continue;
        const bool blank = c == u' ' || c == u'\t';
        if (blank && lastBlank)
            continue;
        result.append(blank ? QChar(u' ') : c);
        lastBlank = blank;
    }
    // The next piece continues from here: "x " followed by " y" yields "x " and "y". The
    // preserving branch returns earlier and leaves this state as it was.
    context.insert(LAST_BLANK_KEY, ReadValue::of(lastBlank));
    return result;
}
