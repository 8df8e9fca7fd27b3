/*
 * Picks the writer for an element by its type name and hands the element on together with the
 * record of written objects and the output. Definitions and elements are separate passes,
 * definitions first, since the elements refer to them by id. The two passes treat a missing
 * element differently: the first skips it, the second throws. Group writers come back to the list
 * methods here for their members, so nested groups are walked by recursion.
 */
#include "export/SvgElementWriterRegistry.h"

#include "export/SvgElementWriter.h"
#include "export/SvgGroupWriter.h"
#include "export/SvgImageWriter.h"
#include "export/SvgShapeWriter.h"
#include "export/SvgTextWriter.h"
#include "format/DocumentWriteException.h"
#include "format/WrittenMap.h"
#include "format/XmlSerializer.h"
#include "xcomponent/XComponent.h"
#include "xcomponent/XCompound.h"
#include "xcomponent/XImage.h"
#include "xcomponent/XShape.h"
#include "xcomponent/XTextArt.h"

#include <QHash>

namespace {

// Kept apart from the table's other writers because getWriter needs it as its fallback too.
const SvgElementWriter &shapeWriter()
{
    static const SvgShapeWriter writer;
    return writer;
}

const QHash<QString, const SvgElementWriter *> &writers()
{
    // Built on the first call and kept until the process ends, so the pointers in the table stay
    // valid.
    static const SvgImageWriter imageWriter;
    static const SvgTextWriter textWriter;
    static const SvgGroupWriter groupWriter;
    // XText's type name (the text kind has no static of its own).
    static const QString textType = QStringLiteral("Text");
    static const QHash<QString, const SvgElementWriter *> table{
        {XShape::typeName(), &shapeWriter()}, {XImage::typeName(), &imageWriter},
        {textType, &textWriter},            {XTextArt::typeName(), &textWriter},
        {XCompound::typeName(), &groupWriter},
    };
    return table;
}

} // namespace

const SvgElementWriterRegistry &SvgElementWriterRegistry::instance()
{
    static const SvgElementWriterRegistry registry;
    return registry;
}

const SvgElementWriter &SvgElementWriterRegistry::getWriter(const QString &typeName)
{
    // No entry is null and the default is a real address, so there is a writer to dereference even
    // for an unknown name.
    return *writers().value(typeName, &shapeWriter());
}

void SvgElementWriterRegistry::writeDefs(const XComponentPtr &element, WrittenMap &written, XmlSerializer &out) const
{
    if (!element)
        return;
    // While its definitions are written, what they lead back to it (an
    // image primitive of its own filter) refers to it by id.
    const WrittenMap::UnderWay underWay(written, element);
    getWriter(element->getTypeName()).writeDefs(element, written, out);
}

void SvgElementWriterRegistry::writeDefsOfAll(const XComponentList &elements, WrittenMap &written,
                                              XmlSerializer &out) const
{
    for (const XComponentPtr &element : elements)
        writeDefs(element, written, out);
}

void SvgElementWriterRegistry::writeElement(const XComponentPtr &element, WrittenMap &written,
                                            XmlSerializer &out) const
{
    if (!element)
        throw DocumentWriteException(QStringLiteral("An element to export as SVG is missing."));
    getWriter(element->getTypeName()).writeElement(element, written, out);
}

void SvgElementWriterRegistry::writeElements(const XComponentList &elements, WrittenMap &written,
                                             XmlSerializer &out) const
{
    for (const XComponentPtr &element : elements)
        writeElement(element, written, out);
}

void SvgElementWriterRegistry::writeWithDefs(const XComponentPtr &element, WrittenMap &written,
                                             XmlSerializer &out) const
{
    // The "defs" is closed before the element's own tag opens. A missing element leaves the "defs"
    // empty and then ends in writeElement's exception.
    out.startTag(QStringLiteral("defs"));
    writeDefs(element, written, out);
    out.endTag();
    writeElement(element, written, out);
    written.assignId(element);
}
