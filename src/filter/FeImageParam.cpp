#include "filter/FeImageParam.h"

#include "format/DelayedObject.h"
#include "format/DocumentBaseResolver.h"
#include "format/ReadContext.h"

FeImageParam::FeImageParam(const QString &href) : href(href)
{
}

bool FeImageParam::resolve(ReadContext &readerContext)
{
    // Only a reference into the document itself names an element; the
    // resolver answers a local path for file references, which is never
    // followed here.
    if (!href.trimmed().startsWith(u'#'))
        return false;
    const DocumentBaseResolver::Resolution found = DocumentBaseResolver::resolve(readerContext, href);
    if (found.kind != DocumentBaseResolver::Resolution::Object)
        return false;
    XComponentPtr bound = found.object.element();
    // A reference to a "use" element shows the copy that replaces it.
    if (const auto placeholder = std::dynamic_pointer_cast<DelayedObject>(bound)) {
        placeholder->resolve(readerContext);
        bound = placeholder->getResolvedObject();
    }
    if (!bound)
        return false;
    element = std::move(bound);
    return true;
}
