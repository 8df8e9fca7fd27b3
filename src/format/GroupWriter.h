#pragma once

#include "format/XObjectWriter.h"

// The writer of groups ("Group"): an "xgroup" with the group's own common
// attributes (no fill, stroke paint or line style, which belong to the
// members, and no transform, which the members carry), then the members in
// order, each through the writer of its kind. A group's definitions are its
// members' (recursively) followed by its own (clip path, filter).
class GroupWriter : public XObjectWriter
{
public:
    static inline const QString ELEMENT_NAME = QStringLiteral("xgroup");

    void writeContent(const XComponentPtr &object, WrittenMap &written, XmlSerializer &out) const override;
    void writeAttributes(const XComponentPtr &object, WrittenMap &written,
                         XmlSerializer &out) const override;
    bool writesLineStyle(const XComponent &object) const override;
    void writeDefinitions(const XComponentPtr &object, WrittenMap &written,
                          XmlSerializer &out) const override;
    QString elementName(const XComponent &object) const override;
    bool writesFill(const XComponent &object) const override;
    bool writesStrokePaint(const XComponent &object) const override;
};
