#pragma once

#include "xcomponent/XComponentPtr.h"

#include <QString>

class WrittenMap;
class XComponent;
class XmlSerializer;

// Writes one kind of document element as SVG. Every element becomes a "g"
// that carries what all elements share (its id, link, clip path, transform,
// stroke, fill and outline paints, filter, background) and holds the
// element's own content; the own-namespace "element-type" on the group names
// the kind, so that a reader of the exported file can tell the program's
// elements apart again. What the group refers to is written beforehand into
// a "defs" by writeDefs.
//
// Ids are the output's (WrittenMap::reserveId, assignId): an element whose
// own id another written object holds already is written under a fresh one,
// and the ids of its parts ("_clip") are made from that.
//
// Writers are stateless singletons, found by SvgElementWriterRegistry.
class SvgElementWriter
{
public:
    virtual ~SvgElementWriter();
    SvgElementWriter(const SvgElementWriter &) = delete;
    SvgElementWriter &operator=(const SvgElementWriter &) = delete;

    // Attributes of the kind on the group, after the common ones.
    virtual void writeRenderingAttributes(const XComponentPtr &element, WrittenMap &written,
                                          XmlSerializer &out) const = 0;
    // The group's "element-type": "xshape", "xtext", "ximage", "xgroup".
    virtual QString getElementType() const = 0;
    // The element's definitions: its fill paint's server (when the group
    // carries the fill), its outline paint's, its clip path (id + "_clip",
    // once) and its filter (when it has a primitive; once per filter).
    virtual void writeDefs(const XComponentPtr &element, WrittenMap &written, XmlSerializer &out) const;
    // Whether the group carries the element's fill paint.
    virtual bool hasFillAttributes() const;
    // The element inside its group.
    virtual void writeContent(const XComponentPtr &element, WrittenMap &written, XmlSerializer &out) const = 0;
    // Whether the group carries the element's line style.
    virtual bool hasStrokeAttributes() const;

    // The element in its group: a "use" of it when written holds it
    // already; else, inside an "a" when it has a link that is safe to
    // follow, the "g" with the common attributes, the background and the
    // content. The element is then recorded in written.
    void writeElement(const XComponentPtr &element, WrittenMap &written, XmlSerializer &out) const;
    // A "rect" of the element's background colour over its bounds (its
    // own bounds when its transform stands on the group, else its page
    // bounds).
    void writeBackground(const XComponentPtr &element, XmlSerializer &out) const;

    // True when the element's transform is written on its group and its
    // geometry in its own coordinates: for kinds that keep the transform
    // apart, and for elements painted through their transform.
    static bool isTransformOnGroup(const XComponent &element);
    // Whether an element's link may be written as the target of an "a":
    // http, https and mailto addresses, relative and fragment references.
    // Any other scheme ("javascript:", "data:", "file:") would let the
    // exported file run script or open local files in the viewer.
    static bool isSafeLink(const QString &address);
    // The address as an "a" is to carry it: without the tabs and line breaks
    // inside it and the blanks around it; empty when it is not safe to
    // follow.
    static QString safeLink(const QString &address);

protected:
    SvgElementWriter() = default;
};
