#pragma once

#include "format/XObjectWriter.h"

// The writer of image elements (type "Image"): element "ximage" with
// "source-file" (nothing for an empty reference). The placement travels in
// "transform"; the fill is not written. The image's file joins the written
// map's media files when it is a regular file that decodes as an image, so
// that a document cannot carry any other file into an archive; it is then
// named by its bare file name. Any other reference (a missing file, one that
// does not decode, a network address) is written as it stands.
//
// The name written is the file's own name; where an archive stores two
// files of one name, the entry name it gives the second one is not yet
// asked for.
class XImageWriter : public XObjectWriter
{
public:
    static inline const QString ELEMENT_NAME = QStringLiteral("ximage");
    static inline const QString SOURCE_FILE = QStringLiteral("source-file");

    static const XImageWriter &getInstance();

    // The text after the last "/" or "\" of reference.
    static QString bareFileName(const QString &reference);

    void writeContent(const XComponentPtr &object, WrittenMap &written, XmlSerializer &out) const override;
    void writeAttributes(const XComponentPtr &object, WrittenMap &written, XmlSerializer &out) const override;
    QString elementName(const XComponent &object) const override;
    bool writesFill(const XComponent &object) const override;
};
