#pragma once

#include "format/XObjectHandler.h"

// "useObj", "cloneObj" (src="url(#id)") and SVG "use" (href="#id"): a
// reference to an element, which may be defined later in the file. The
// reference is kept as text (so a forward reference gives no warning while
// reading) and a UsePlaceholder stands where the reference stands; the
// reference element's common attributes are applied to it and replayed on
// the copy that replaces it once the document has been read. A "use" adds
// its "x" and "y" as a translation applied before its own transform. The
// placeholder stands on the layer of an element read before it, so that the
// page keeps the copy where the element would stand; an "href" that is not
// "#id" (another document) gives nothing.
class UseHandler : public XObjectHandler
{
public:
    const AttributeParser *getAttributeParser(const ReadContext &context,
                                              const QString &name) const override;
    ReadValue createResult(ReadContext &context, XmlPullParser &parser,
                           PropertyMap &properties) const override;

    // The id the reference element names ("href" of "use", else "src"), or
    // a null text.
    static QString referencedId(const QString &elementName, const PropertyMap &properties);
};
