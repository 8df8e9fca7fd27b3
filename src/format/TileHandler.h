#pragma once

#include "format/TagHandler.h"

// The texture definition, "tile" (also "mmedia"): the image is found through
// "source-file", else "href", else the embedded "data", and becomes a
// texture paint (opacity 1.0), entered under a non-empty "id". The content
// is skipped. Without an image, or while no texture kind is registered,
// there is no paint.
class TileHandler : public TagHandler
{
public:
    ReadValue handle(ReadContext &context, XmlPullParser &parser) const override;
};
