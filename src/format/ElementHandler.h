#pragma once

#include "format/PropertyMap.h"
#include "format/TagHandler.h"

#include <QSet>
#include <QString>
#include <QStringList>

class AttributeParser;
class ReadContext;
class XmlPullParser;

// The common base of the handlers that build something from an element's
// attributes and children. handleElement runs an element through the
// operations below; the element's property map (its parsed attributes and
// its children's results) lives in that call's frame and is passed to the
// operations, so one shared handler serves nested elements and concurrent
// reads alike.
//
// While an element's attributes and content are read, the context holds its
// map under ReadContext::PARENT_PROPERTIES_KEY, so that value parsers see
// the inherited and the earlier own values, and child elements inherit from
// it.
class ElementHandler : public TagHandler
{
public:
    // handleElement(context, parser, *this).
    ReadValue handle(ReadContext &context, XmlPullParser &parser) const override;

    // Reads the element at whose start tag the parser stands through
    // handler: a fresh property map; inheritFromParent; the map becomes the
    // context's parent map; readAttributes; readChildren; createResult;
    // unless keepsParentProperties, the previous parent map is put back.
    static ReadValue handleElement(ReadContext &context, XmlPullParser &parser,
                                   const ElementHandler &handler);

    // --- The operations, in slot order ------------------------------------

    // 1. Stores the attributes (parsed where a parser is registered for the
    // name, as text otherwise; empty values are not stored), then applies
    // the document's CSS rules for the element's name and classes under
    // them. A value its parser rejects is left out with a warning.
    virtual void readAttributes(ReadContext &context, XmlPullParser &parser,
                                PropertyMap &properties) const;
    // 2. The key under which results of children of that name are collected
    // in a list, or a null text.
    virtual QString getListKey(const QString &childName) const = 0;
    // 3. Reads the content up to the element's end tag: each child through
    // its handler (the skip handler when there is none), its result stored
    // with addProperty; text is passed over.
    virtual void readChildren(ReadContext &context, XmlPullParser &parser,
                              PropertyMap &properties) const;
    // 4. The element's result, built from its property map.
    virtual ReadValue createResult(ReadContext &context, XmlPullParser &parser,
                                   PropertyMap &properties) const = 0;
    // 5. The handler for a child of that name: the read's element table.
    virtual const TagHandler *getChildHandler(const ReadContext &context,
                                              const QString &childName) const;
    // 6. Copies each of names that the parent map holds into properties,
    // then each of them that the parent's parsed "style" map holds (a
    // parent's style declaration wins over its plain attribute).
    virtual void inheritProperties(const QStringList &names, PropertyMap &properties,
                                   const PropertyMap &parentProperties) const;
    // 7. True leaves this element's map as the parent map after the element
    // (the document root); false by default.
    virtual bool keepsParentProperties() const;
    // 8. The parser for an attribute name: the read's attribute table.
    virtual const AttributeParser *getAttributeParser(const ReadContext &context,
                                                      const QString &name) const;
    // 9. inheritProperties with the inherited names, when the context holds
    // a parent map.
    virtual void inheritFromParent(ReadContext &context, PropertyMap &properties) const;
    // 10. The handler for a child of the same name as the element; null by
    // default (the child is skipped).
    virtual const TagHandler *getSameNameChildHandler() const;

    // --- Helpers ----------------------------------------------------------

    // Stores a result under name: appended to the list under the list key
    // for name when there is one (the list made on first use), else under
    // name itself. A result of nothing is stored under name.
    void addProperty(ReadContext &context, PropertyMap &properties, const QString &name,
                     const ReadValue &value) const;

    // "fill", "fill-opacity", "stroke", ... "class": the 24 inherited names,
    // in order.
    static const QStringList &inheritedPropertyNames();

    // The class tokens of a "class" value: split at blanks, CR, tab, LF and
    // commas, empty pieces dropped.
    static QStringList classTokens(const QString &classValue);

private:
    void applyStyleRules(ReadContext &context, const QString &elementName,
                         const QSet<QString> &ownNames, PropertyMap &properties) const;
};
