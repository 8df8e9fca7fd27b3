#pragma once

#include "format/StrokeAttributeReader.h"

// The read's stroke attribute reader: ReaderSupport::strokeFromAttributes.
class LineStyleAttributeReader : public StrokeAttributeReader
{
public:
    GenericStrokePtr read(ReadContext &context, const PropertyMap &properties) const override;
};
