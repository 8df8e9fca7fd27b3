/*
 * Stores "autolabel" itself and hands every other key or flag to the base parser, whose parse
 * calls these overrides.
 */
#include "notation/ListAttributeParser.h"

const ListAttributeParser &ListAttributeParser::getInstance()
{
    static const ListAttributeParser instance;
    return instance;
}

void ListAttributeParser::readValue(const QString &key, const QString &value, MarkupAttributeMap &attributes) const
{
    if (key == u"autolabel")
        attributes.insert(key, value);
    else
        MarkupAttributeParser::readValue(key, value, attributes);
}

void ListAttributeParser::readFlag(const QString &flag, MarkupAttributeMap &attributes) const
{
    // The flag comes untrimmed, so "autolabel" with a blank beside it goes to the base.
    if (flag == u"autolabel")
        attributes.insert(flag, QString());
    else
        MarkupAttributeParser::readFlag(flag, attributes);
}
