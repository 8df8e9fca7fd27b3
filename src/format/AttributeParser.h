#pragma once

#include "format/ReadValue.h"

#include <QString>

class ReadContext;

// Turns the text of one attribute into its value. One shared, stateless
// instance per syntax. A text that does not have the syntax's form makes
// parse throw a FormatException whose message says why; the reader then
// leaves the attribute out with a warning and reads on.
class AttributeParser
{
public:
    virtual ~AttributeParser() = default;

    virtual ReadValue parse(ReadContext &context, const QString &text) const = 0;
};
