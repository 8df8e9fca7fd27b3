#pragma once

#include "xcomponent/XComponentPtr.h"

class WrittenMap;
class XmlSerializer;

// What writes a drawing element as SVG: the SVG exporter's table of element
// writers, as the filter and paint writers see it (an image primitive writes
// the element it shows before the filter that uses it; an object pattern
// writes its content element's definitions, then the element, inside its
// tile).
class SvgElementOutput
{
public:
    virtual ~SvgElementOutput();

    // Writes element as SVG with the writer of its kind.
    virtual void writeElement(const XComponentPtr &element, WrittenMap &written, XmlSerializer &out) const = 0;
    // Writes what element refers to (its paint servers, clip path, filter)
    // as SVG definitions, to stand inside a "defs" before the element.
    virtual void writeDefs(const XComponentPtr &element, WrittenMap &written, XmlSerializer &out) const = 0;

protected:
    SvgElementOutput() = default;
    SvgElementOutput(const SvgElementOutput &) = default;
    SvgElementOutput &operator=(const SvgElementOutput &) = default;
};
