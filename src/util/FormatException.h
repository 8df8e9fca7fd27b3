#pragma once

#include "util/StellarcException.h"

// A text read from a file that does not have the form its reader expects
// (a number that is not a number, a value out of range).
class FormatException : public StellarcException
{
public:
    using StellarcException::StellarcException;
};
