#pragma once

#include "format/AttributeParser.h"

// "source-file": a file reference, resolved against the document base to a
// local path (a text); nothing for a reference that does not resolve to
// one. The file is not read here.
class FileReferenceParser : public AttributeParser
{
public:
    ReadValue parse(ReadContext &context, const QString &text) const override;
};
