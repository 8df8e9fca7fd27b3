/*
 * Makes a new empty shape on each call, typed as XShape reports itself.
 */
#include "xcomponent/XShapeGenerator.h"

#include "xcomponent/XShape.h"

QString XShapeGenerator::getTypeName() const
{
    return XShape::typeName();
}

XComponentPtr XShapeGenerator::create() const
{
    return std::make_shared<XShape>();
}
