#pragma once

#include "format/LengthParser.h"

// A vertical length: percentages count the view height.
class LengthYParser : public LengthParser
{
public:
    LengthYParser() : LengthParser(Axis::Vertical) {}
};
