#pragma once

#include "stroke/GenericStroke.h"

class WrittenMap;
class XmlSerializer;

// Writes a line style as its "basicLineStyle" definition: id, linewidth,
// miterlimit, linejoin, linecap, dasharray (the lengths separated by single
// blanks, for a dashed line) and dashoffset, numbers as floats. A line
// style equal to one written before in the same output is not written
// again: references use the id the first was written under.
class LineStyleWriter
{
public:
    LineStyleWriter() = delete;

    static void write(const GenericStrokePtr &lineStyle, WrittenMap &written, XmlSerializer &out);
};
