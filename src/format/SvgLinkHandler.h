#pragma once

#include "format/SvgTspanHandler.h"

// An "a" inside SVG text: a span whose run, when it has one, names the link
// target first ("href=" + target + ";" behind the "{$"); a link without a
// style item gives its content alone.
class SvgLinkHandler : public SvgTspanHandler
{
public:
    static const SvgLinkHandler &getInstance();

    ReadValue createResult(ReadContext &context, XmlPullParser &parser, PropertyMap &properties) const override;
    const TagHandler *getSameNameChildHandler() const override;
};
