#pragma once

#include "xcomponent/XComponentPtr.h"

#include <QString>

class WrittenMap;
class XComponent;
class XmlSerializer;

// The base of the writers of drawable elements: a kind's writer supplies its
// element name, its own attributes and its content; the common attributes,
// the tooltip, the definitions and the written-once rule are written here.
class XObjectWriter
{
public:
    static inline const QString USE_OBJECT_ELEMENT = QStringLiteral("useObj");
    static inline const QString DEFINE_ELEMENT = QStringLiteral("define");
    static inline const QString TOOLTIP_ELEMENT = QStringLiteral("tooltip");
    // The suffix of the id of an element's clip path.
    static inline const QString CLIP_ID_SUFFIX = QStringLiteral("_clip");

    virtual ~XObjectWriter() = default;

    // --- The operations, in slot order ------------------------------------

    // The kind's child elements (after the tooltip).
    virtual void writeContent(const XComponentPtr &object, WrittenMap &written, XmlSerializer &out) const = 0;
    // The kind's own attributes (after the common ones).
    virtual void writeAttributes(const XComponentPtr &object, WrittenMap &written,
                                 XmlSerializer &out) const = 0;
    // Whether "line-style" is written; yes by default.
    virtual bool writesLineStyle(const XComponent &object) const;
    // The definitions the element refers to, in this order, through the
    // written map's definition writers: the fill paint (when the fill is
    // written and there is one), the stroke paint, the line style, the
    // arrowhead markers, the filter (when it has a primitive) and, for an
    // element with a clip, its clip path under its id + "_clip".
    virtual void writeDefinitions(const XComponentPtr &object, WrittenMap &written, XmlSerializer &out) const;
    virtual QString elementName(const XComponent &object) const = 0;
    // Whether "fill", "fill-opacity" and "apply-transform" are written; yes
    // by default.
    virtual bool writesFill(const XComponent &object) const;
    // A "tooltip" child when the tooltip is not empty, then writeContent.
    virtual void writeTooltipAndContent(const XComponentPtr &object, WrittenMap &written,
                                        XmlSerializer &out) const;
    // Whether the stroke paint is written; yes by default (else "none").
    virtual bool writesStrokePaint(const XComponent &object) const;
    // The element that stands for element in the output; element itself by
    // default.
    virtual XComponentPtr objectToWrite(const XComponentPtr &element) const;
    // A "define" element with the element's definitions, a line break, then
    // the element (a fragment written on its own).
    virtual void writeWithDefinitions(const XComponentPtr &object, WrittenMap &written,
                                      XmlSerializer &out) const;
    // One element: an element written before in this output becomes
    // <useObj src="url(#id)"/>. Otherwise its element with id, depth,
    // clip-path, transform, line-style, fill, fill-opacity, stroke,
    // stroke-opacity, filter, rendering-hints, edit-control,
    // background-fill, apply-transform, link-to, link-target, visible
    // (only "false"), then the kind's attributes, the tooltip and content;
    // the element is then recorded as written.
    virtual void writeElement(const XComponentPtr &object, WrittenMap &written, XmlSerializer &out) const;

    // The common attributes of writeElement under id (the element's id in
    // this output), without the kind's own ones.
    void writeCommonAttributes(const XComponent &object, const QString &id, WrittenMap &written,
                               XmlSerializer &out) const;
};
