#pragma once

#include "export/SvgElementOutput.h"
#include "xcomponent/XComponentPtr.h"

#include <QString>

class SvgElementWriter;

// The element writers of SVG export by the element kind's type name, a
// closed table: "GeomShape" is written by the shape writer ("xshape"),
// "Image" by the image writer ("ximage"), "Text" and "TextArt" by the text
// writer ("xtext"), "Group" by the group writer ("xgroup"); any other kind
// as a shape. It is the output through which the filter and paint writers
// write the elements they show.
//
// Failures (a missing element where one must be written) end the export
// with a DocumentWriteException.
class SvgElementWriterRegistry : public SvgElementOutput
{
public:
    static const SvgElementWriterRegistry &instance();

    // The writer of the kind; the shape writer for a name that is not in
    // the table.
    static const SvgElementWriter &getWriter(const QString &typeName);

    // The element's definitions by its writer (SvgElementWriter::writeDefs);
    // nothing for none.
    void writeDefs(const XComponentPtr &element, WrittenMap &written, XmlSerializer &out) const override;
    void writeDefsOfAll(const XComponentList &elements, WrittenMap &written, XmlSerializer &out) const;
    // The element by its writer (SvgElementWriter::writeElement); none is
    // an error.
    void writeElement(const XComponentPtr &element, WrittenMap &written, XmlSerializer &out) const override;
    void writeElements(const XComponentList &elements, WrittenMap &written, XmlSerializer &out) const;
    // A "defs" with the element's definitions, then the element, recorded
    // in written: for an element made while the document is written.
    void writeWithDefs(const XComponentPtr &element, WrittenMap &written, XmlSerializer &out) const;

private:
    SvgElementWriterRegistry() = default;
};
