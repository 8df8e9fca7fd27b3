/*
 * Supplies empty groups and reports the group class's own type name, under which the registry
 * files it.
 */
#include "xcomponent/XCompoundGenerator.h"

#include "xcomponent/XCompound.h"

QString XCompoundGenerator::getTypeName() const
{
    return XCompound::typeName();
}

XComponentPtr XCompoundGenerator::create() const
{
    return std::make_shared<XCompound>();
}
