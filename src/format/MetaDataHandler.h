#pragma once

#include "format/TagHandler.h"

// "meta-data": the document's title ("document-title"), abstract
// ("document-abstract") and authors ("author" elements of "author-list",
// from their "author-name", "author-title" and "organization"; an author
// without a name is left out). The result is the metadata
// (PresentationMetaDataPtr), also stored under StructureKeys::METADATA_KEY.
class MetaDataHandler : public TagHandler
{
public:
    ReadValue handle(ReadContext &context, XmlPullParser &parser) const override;
};
