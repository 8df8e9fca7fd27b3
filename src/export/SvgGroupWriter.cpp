/*
 * Writes a group by sending its members back through the registry, once for their definitions and
 * once for their content. A member may itself be a group, so both passes descend to any depth. The
 * group itself adds no attributes of its kind.
 */
#include "export/SvgGroupWriter.h"

#include "export/SvgElementWriterRegistry.h"
#include "format/DocumentWriteException.h"
#include "xcomponent/XComponent.h"

namespace {

const XComponentList &membersOf(const XComponent &group)
{
    const XComponentList &members = group.getChildren();
    // The whole list is checked before the first member is written, in both passes. The registry's
    // definitions pass would skip a missing member silently; here it ends the export instead.
    for (const XComponentPtr &member : members) {
        if (!member)
            throw DocumentWriteException(QStringLiteral("A member of group %1 is missing.").arg(group.getId()));
    }
    return members;
}

} // namespace

void SvgGroupWriter::writeRenderingAttributes(const XComponentPtr &element, WrittenMap &written,
                                              XmlSerializer &out) const
{
    Q_UNUSED(element);
    Q_UNUSED(written);
    Q_UNUSED(out);
}

QString SvgGroupWriter::getElementType() const
{
    return QStringLiteral("xgroup");
}

void SvgGroupWriter::writeDefs(const XComponentPtr &element, WrittenMap &written, XmlSerializer &out) const
{
    SvgElementWriter::writeDefs(element, written, out);
    SvgElementWriterRegistry::instance().writeDefsOfAll(membersOf(*element), written, out);
}

bool SvgGroupWriter::hasFillAttributes() const
{
    return false;
}

void SvgGroupWriter::writeContent(const XComponentPtr &element, WrittenMap &written, XmlSerializer &out) const
{
    SvgElementWriterRegistry::instance().writeElements(membersOf(*element), written, out);
}

bool SvgGroupWriter::hasStrokeAttributes() const
{
    return false;
}
