/*
 * Forwards stroke reading to ReaderSupport and keeps no state of its own.
 */
#include "format/LineStyleAttributeReader.h"

#include "format/ReaderSupport.h"

GenericStrokePtr LineStyleAttributeReader::read(ReadContext &context, const PropertyMap &properties) const
{
    return ReaderSupport::strokeFromAttributes(context, properties);
}
