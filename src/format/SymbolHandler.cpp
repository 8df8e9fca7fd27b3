/*
 * Reads a symbol as a group whose leaves take on the view box fitting. readAttributes enters the
 * view box tracking and createResult leaves it, so the two calls must stay paired.
 */
#include "format/SymbolHandler.h"

#include "format/LeafTransforms.h"
#include "format/ElementViewBoxFitter.h"
#include "format/ViewBoxTracking.h"
#include "xcomponent/XCompound.h"

void SymbolHandler::readAttributes(ReadContext &context, XmlPullParser &parser,
                                   PropertyMap &properties) const
{
    GroupHandler::readAttributes(context, parser, properties);
    ViewBoxTracking::enter(context, properties);
}

ReadValue SymbolHandler::createResult(ReadContext &context, XmlPullParser &,
                                      PropertyMap &properties) const
{
    const std::shared_ptr<XCompound> group = makeGroup(properties);
    applyOwnAttributes(context, properties, group);
    // Comes after applyOwnAttributes, so the symbol's own transform is applied before the fitting.
    LeafTransforms::preConcatenate(group, ElementViewBoxFitter::fitFor(properties));
    ViewBoxTracking::leave(context, properties);
    return ReadValue();
}
