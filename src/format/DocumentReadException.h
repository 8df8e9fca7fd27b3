#pragma once

#include "util/StellarcException.h"

// A failure that ends a document read: malformed XML, a top-level element
// without a handler, an input that cannot be opened, a bound that was
// reached. The message is the reason shown to the user.
class DocumentReadException : public StellarcException
{
public:
    using StellarcException::StellarcException;
};
