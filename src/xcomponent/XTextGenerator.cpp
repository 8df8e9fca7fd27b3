/*
 * Hands out default-constructed text elements under a fixed type name.
 */
#include "xcomponent/XTextGenerator.h"

#include "xcomponent/XText.h"

QString XTextGenerator::getTypeName() const
{
    return QStringLiteral("Text");
}

XComponentPtr XTextGenerator::create() const
{
    return std::make_shared<XText>();
}
