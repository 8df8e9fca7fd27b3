/*
 * Writes a group by handing each non-null member to the writer that DefineWriter picks for its
 * type name, once for the definitions and once for the element itself. A nested group comes back
 * to this class that way, so the recursion is as deep as the nesting. One WrittenMap goes through
 * all these calls.
 */
#include "format/GroupWriter.h"

#include "format/DefineWriter.h"
#include "format/WrittenMap.h"
#include "xcomponent/XComponent.h"

void GroupWriter::writeContent(const XComponentPtr &object, WrittenMap &written, XmlSerializer &out) const
{
    for (const XComponentPtr &member : object->getChildren()) {
        if (member)
            DefineWriter::getWriterForType(member->getTypeName()).writeElement(member, written, out);
    }
}

void GroupWriter::writeAttributes(const XComponentPtr &, WrittenMap &, XmlSerializer &) const {}

bool GroupWriter::writesLineStyle(const XComponent &) const
{
    return false;
}

// The guard lives until the method returns, so it covers the group's own definitions as well as
// those of its members.
void GroupWriter::writeDefinitions(const XComponentPtr &object, WrittenMap &written,
                                   XmlSerializer &out) const
{
    if (!object)
        return;
    // A member's filter may show the group.
    const WrittenMap::UnderWay underWay(written, object);
    for (const XComponentPtr &member : object->getChildren()) {
        if (member)
            DefineWriter::getWriterForType(member->getTypeName()).writeDefinitions(member, written, out);
    }
    XObjectWriter::writeDefinitions(object, written, out);
}

QString GroupWriter::elementName(const XComponent &) const
{
    return ELEMENT_NAME;
}

bool GroupWriter::writesFill(const XComponent &) const
{
    return false;
}

bool GroupWriter::writesStrokePaint(const XComponent &) const
{
    return false;
}
