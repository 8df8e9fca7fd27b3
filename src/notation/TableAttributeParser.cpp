/*
 * Stores the table-specific attributes in the map and hands every other key or flag to the
 * inherited common readers. The parser declares no fields, so one shared const instance serves all
 * callers.
 */
#include "notation/TableAttributeParser.h"

const TableAttributeParser &TableAttributeParser::getInstance()
{
    static const TableAttributeParser instance;
    return instance;
}

void TableAttributeParser::readValue(const QString &key, const QString &value, MarkupAttributeMap &attributes) const
{
    // Order matters only in that the common reader comes last; "halign" passes no key on, so
    // putAlignment decides where its value is stored.
    if (key == u"hspace" || key == u"vspace")
        putFloat(key, value, attributes);
    else if (key == u"gridon" || key == u"borderon")
        putBoolean(key, value, attributes);
    else if (key == u"linestyle")
        attributes.insert(key, MarkupLineStyle::parse(value));
    else if (key == u"col" || key == u"index")
        putInt(key, value, attributes);
    else if (key == u"halign")
        putAlignment(value, attributes);
    else
        readCommonValue(key, value, attributes);
}

void TableAttributeParser::readFlag(const QString &flag, MarkupAttributeMap &attributes) const
{
    // A bare "gridon" stores true directly, with no value text to convert.
    if (flag == u"gridon" || flag == u"borderon")
        attributes.insert(flag, true);
    else
        readCommonFlag(flag, attributes);
}
