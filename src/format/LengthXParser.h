#pragma once

#include "format/LengthParser.h"

// A horizontal length: percentages count the view width.
class LengthXParser : public LengthParser
{
public:
    LengthXParser() : LengthParser(Axis::Horizontal) {}
};
