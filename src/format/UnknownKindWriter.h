#pragma once

#include "format/XObjectWriter.h"

// The writer of element kinds the format cannot write: every operation that
// would write the element or its definitions throws a
// DocumentWriteException whose message names the element's kind.
class UnknownKindWriter : public XObjectWriter
{
public:
    void writeContent(const XComponentPtr &object, WrittenMap &written, XmlSerializer &out) const override;
    void writeAttributes(const XComponentPtr &object, WrittenMap &written,
                         XmlSerializer &out) const override;
    void writeDefinitions(const XComponentPtr &object, WrittenMap &written,
                          XmlSerializer &out) const override;
    QString elementName(const XComponent &object) const override;
    void writeElement(const XComponentPtr &object, WrittenMap &written, XmlSerializer &out) const override;

    [[noreturn]] static void fail(const XComponent *object);
};
