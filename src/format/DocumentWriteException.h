#pragma once

#include "util/StellarcException.h"

// A failure that ends writing a document: an element of a kind that has no
// writer, an output device that refused the bytes. The message is the
// reason shown to the user.
class DocumentWriteException : public StellarcException
{
public:
    using StellarcException::StellarcException;
};
