/*
 * Lets the text handler inherit first, then replaces whatever current object it left by a
 * generated text art element; without a generator the key stays absent.
 */
#include "format/XGlyphHandler.h"

#include "format/ReadContext.h"
#include "xcomponent/XGenerator.h"
#include "xcomponent/XTextArt.h"

void XGlyphHandler::inheritFromParent(ReadContext &context, PropertyMap &properties) const
{
    XTextHandler::inheritFromParent(context, properties);
    properties.remove(ReadContext::CURRENT_OBJECT_KEY);
    if (XComponentPtr element = XGenerator::findGenerator(XTextArt::typeName()))
        properties.insert(ReadContext::CURRENT_OBJECT_KEY, element);
}
