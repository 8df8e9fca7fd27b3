/*
 * Turns one XML element into a value: attributes and child results gather in a property map, from
 * which the concrete handler builds the result. Inherited values are stored first, the element's
 * own attributes over them, and style rules last, but only under names the element did not set
 * itself. Children are then read through their own handlers, and each result goes back into the
 * same map. The context carries the current map down to the children, so it is exchanged on
 * entering an element and normally put back on leaving it.
 */
#include "format/ElementHandler.h"

#include "format/AttributeParser.h"
#include "format/ElementRegistry.h"
#include "format/ReadContext.h"
#include "format/SkipElementHandler.h"
#include "format/XmlPullParser.h"
#include "util/FormatException.h"

namespace {

const QString CLASS_KEY = QStringLiteral("class");
const QString STYLE_KEY = QStringLiteral("style");

void mergeRules(PropertyMap &target, const PropertyMap &sheet, const QString &selector)
{
    // A selector that the sheet does not hold adds nothing.
    if (const PropertyMapPtr rules = sheet.map(selector))
        target.insertAll(*rules);
}

} // namespace

ReadValue ElementHandler::handle(ReadContext &context, XmlPullParser &parser) const
{
    return handleElement(context, parser, *this);
}

ReadValue ElementHandler::handleElement(ReadContext &context, XmlPullParser &parser,
                                        const ElementHandler &handler)
{
    const PropertyMapPtr properties = PropertyMap::create();
    // Inheriting must come before setParentProperties: inheritFromParent asks the context for the
    // parent map, and afterwards that would be this element's own map.
    handler.inheritFromParent(context, *properties);
    const ReadValue enclosing = context.value(ReadContext::PARENT_PROPERTIES_KEY);
    context.setParentProperties(properties);
    handler.readAttributes(context, parser, *properties);
    handler.readChildren(context, parser, *properties);
    ReadValue result = handler.createResult(context, parser, *properties);
    if (!handler.keepsParentProperties()) {
        // With no enclosing map, as at the outermost element, the key is taken out again instead
        // of being left with a null value.
        if (enclosing.isNull())
            context.remove(ReadContext::PARENT_PROPERTIES_KEY);
        else
            context.insert(ReadContext::PARENT_PROPERTIES_KEY, enclosing);
    }
    return result;
}

void ElementHandler::readAttributes(ReadContext &context, XmlPullParser &parser,
                                    PropertyMap &properties) const
{
    const int count = parser.getAttributeCount();
    QSet<QString> ownNames;
    for (int i = 0; i < count; ++i) {
        const QString value = parser.getAttributeValue(i);
        if (value.isEmpty())
            continue;
        const QString name = parser.getAttributeName(i);
        const AttributeParser *valueParser = getAttributeParser(context, name);
        if (!valueParser) {
            properties.insert(name, value);
            ownNames.insert(name);
            continue;
        }
        try {
            addProperty(context, properties, name, valueParser->parse(context, value));
            // Reached only when parsing succeeded. A rejected value leaves its name unrecorded, so
            // a style rule can still supply the property, and an inherited value stays in place.
            ownNames.insert(name);
        } catch (const FormatException &failure) {
            context.warn(QStringLiteral("Attribute \"%1\" of element \"%2\" at line %3 is ignored: %4")
                             .arg(name, parser.getName())
                             .arg(parser.getLineNumber())
                             .arg(failure.message()));
        }
    }
    applyStyleRules(context, parser.getName(), ownNames, properties);
}

void ElementHandler::applyStyleRules(ReadContext &context, const QString &elementName,
                                     const QSet<QString> &ownNames, PropertyMap &properties) const
{
    // The class may be an inherited one, because "class" is among the inherited names: a "rect"
    // without a class inside an element of class "a" also gets the rules ".a" and "rect.a".
    const bool hasClass = properties.contains(CLASS_KEY);
    if (!hasClass && !context.contains(ReadContext::STYLE_SHEET_KEY))
        return;
    const PropertyMapPtr sheet = context.styleSheet();
    if (!sheet)
        return;
    const PropertyMapPtr nameRules = sheet->map(elementName);
    if (!hasClass && (!nameRules || nameRules->isEmpty()))
        return;

    // The rules are gathered apart from the properties, so that the element's own values can be
    // checked against the combined outcome. For a "rect" of class "a b" the selectors are taken in
    // the order "rect", ".a", "rect.a", ".b", "rect.b".
    PropertyMap rules;
    if (nameRules)
        rules.insertAll(*nameRules);
    const QStringList tokens = classTokens(properties.text(CLASS_KEY));
    for (const QString &token : tokens) {
        mergeRules(rules, *sheet, u'.' + token);
        mergeRules(rules, *sheet, elementName + u'.' + token);
    }
    // The element's attributes win over every rule, and the rules over what
    // the element inherited. The map object stays the same: the context
    // holds it as the parent map of the children.
    for (auto it = rules.entries().cbegin(); it != rules.entries().cend(); ++it) {
        // Testing ownNames and not the map itself matters: the map also holds inherited values,
        // and those have to give way to a rule.
        if (!ownNames.contains(it.key()))
            properties.insert(it.key(), it.value());
    }
}

QStringList ElementHandler::classTokens(const QString &classValue)
{
    QStringList tokens;
    QString token;
    for (const QChar c : classValue) {
        if (c == u' ' || c == u'\r' || c == u'\t' || c == u'\n' || c == u',') {
            // Neighbouring separators produce no empty token: in "a, b" the comma stores "a", and
            // the blank after it finds nothing to store.
            if (!token.isEmpty())
                tokens.append(token);
            token.clear();
        } else {
            token.append(c);
        }
    }
    // The last token has no separator after it, so it is stored here.
    if (!token.isEmpty())
        tokens.append(token);
    return tokens;
}

void ElementHandler::readChildren(ReadContext &context, XmlPullParser &parser,
                                  PropertyMap &properties) const
{
    // Both are taken before the first next(), since the parser's name and depth change as it moves
    // through the content.
    const QString name = parser.getName();
    const int depth = parser.getDepth();
    for (;;) {
        const XmlPullParser::EventType event = parser.next();
        if (event == XmlPullParser::END_DOCUMENT)
            return;
        // The depth is compared as well as the name, so the end tag of a deeper element with the
        // same name does not end this one.
        if (event == XmlPullParser::END_TAG && parser.getDepth() == depth
            && parser.getName() == name)
            return;
        if (event != XmlPullParser::START_TAG)
            continue;
        const QString childName = parser.getName();
        // A child with its parent's name does not go through the element table. Unless a handler
        // overrides getSameNameChildHandler, it is skipped even if its name is registered.
        const TagHandler *handler = childName == name ? getSameNameChildHandler()
                                                      : getChildHandler(context, childName);
        if (!handler)
            handler = &SkipElementHandler::getInstance();
        // The child's handler has to consume everything up to the child's own end tag. If it
        // stopped earlier, this loop would take the rest of the child's content for children of
        // this element.
        addProperty(context, properties, childName, handler->handle(context, parser));
    }
}

const TagHandler *ElementHandler::getChildHandler(const ReadContext &context,
                                                  const QString &childName) const
{
    return context.registry().getHandler(childName);
}

void ElementHandler::inheritProperties(const QStringList &names, PropertyMap &properties,
                                       const PropertyMap &parentProperties) const
{
    for (const QString &name : names) {
        if (parentProperties.contains(name))
            properties.insert(name, parentProperties.value(name));
    }
    const PropertyMapPtr style = parentProperties.map(STYLE_KEY);
    if (!style)
        return;
    // This pass comes second so that the style wins: a parent with fill "red" and a style fill of
    // "blue" hands on "blue". The value is stored as a plain property, so deeper elements can
    // inherit it without seeing that style.
    for (const QString &name : names) {
        if (style->contains(name))
            properties.insert(name, style->value(name));
    }
}

bool ElementHandler::keepsParentProperties() const
{
    return false;
}

const AttributeParser *ElementHandler::getAttributeParser(const ReadContext &context,
                                                          const QString &name) const
{
    return context.registry().getAttributeParser(name);
}

void ElementHandler::inheritFromParent(ReadContext &context, PropertyMap &properties) const
{
    if (const PropertyMapPtr parent = context.parentProperties())
        inheritProperties(inheritedPropertyNames(), properties, *parent);
}

const TagHandler *ElementHandler::getSameNameChildHandler() const
{
    return nullptr;
}

void ElementHandler::addProperty(ReadContext &context, PropertyMap &properties,
                                 const QString &name, const ReadValue &value) const
{
    // The list key is not even asked for when the value is null, so lists built here never receive
    // null entries.
    const QString listKey = value.isNull() ? QString() : getListKey(name);
    if (listKey.isEmpty()) {
        properties.insert(name, value);
        return;
    }
    ValueListPtr list = properties.list(listKey);
    if (!list) {
        // A null value under the list key is replaced silently; a value of another kind is lost,
        // which is worth a warning.
        if (properties.contains(listKey) && !properties.value(listKey).isNull())
            context.warn(QStringLiteral("The %1 under \"%2\" is not a list and is replaced.")
                             .arg(properties.value(listKey).kindName(), listKey));
        list = std::make_shared<ValueList>();
        list->reserve(10);
        // The map shares the list object, so the append below and those for later children reach
        // the stored list.
        properties.insert(listKey, list);
    }
    list->append(value);
}

const QStringList &ElementHandler::inheritedPropertyNames()
{
    // Built on the first call and shared by all later ones. The names serve both passes of
    // inheritProperties, the plain values and the parent's style.
    static const QStringList names = {
        QStringLiteral("fill"),
        QStringLiteral("fill-opacity"),
        QStringLiteral("stroke"),
        QStringLiteral("stroke-opacity"),
        QStringLiteral("fill-method"),
        QStringLiteral("antiAliasing"),
        QStringLiteral("line-style"),
        QStringLiteral("opacity"),
        QStringLiteral("font-family"),
        QStringLiteral("font-size"),
        QStringLiteral("font-style"),
        QStringLiteral("font-weight"),
        QStringLiteral("rendering-hints"),
        QStringLiteral("stroke-width"),
        QStringLiteral("stroke-dashoffset"),
        QStringLiteral("stroke-miterlimit"),
        QStringLiteral("stroke-dasharray"),
        QStringLiteral("stroke-linecap"),
        QStringLiteral("stroke-linejoin"),
        QStringLiteral("text-anchor"),
        QStringLiteral("shape-rendering"),
        QStringLiteral("text-rendering"),
        QStringLiteral("color-interpolation"),
        QStringLiteral("class"),
    };
    return names;
}
