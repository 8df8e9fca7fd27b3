#pragma once

#include "paint/PaintAgent.h"

class WrittenMap;
class XmlSerializer;

// Writes an object pattern ("CustomPattern", also a predefined hatching,
// which is written as the pattern of its content): first the definitions
// its tile content refers to, then "pattern" with "id", "patternUnits"
// "userSpaceOnUse", the tile rectangle as "x", "y", "width" and "height"
// in the number text of the format (fractional sizes survive),
// "background-fill" when there is a background, "patternTransform" when
// it is not the identity, and the content written by its element writer.
//
// The pattern is recorded as written before its content, so a content that
// refers back to the pattern refers to it by id instead of writing it again.
class PatternDefinitionWriter
{
public:
    PatternDefinitionWriter() = delete;

    static inline const QString ELEMENT_NAME = QStringLiteral("pattern");

    // Nothing for a paint that is no object pattern.
    static void write(const PaintAgentPtr &paint, WrittenMap &written, XmlSerializer &out);
};
