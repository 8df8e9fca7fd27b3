/*
 * Supplies image elements that have no reference yet, so creating one loads nothing.
 */
#include "xcomponent/XImageGenerator.h"

#include "xcomponent/XImage.h"

QString XImageGenerator::getTypeName() const
{
    return XImage::typeName();
}

XComponentPtr XImageGenerator::create() const
{
    return std::make_shared<XImage>();
}
