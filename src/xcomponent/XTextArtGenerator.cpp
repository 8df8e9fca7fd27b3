/*
 * Creates text art with its defaults or in a given style, relying on the paint setters to keep one
 * paint set.
 */
#include "xcomponent/XTextArtGenerator.h"

#include "xcomponent/XTextArt.h"

QString XTextArtGenerator::getTypeName() const
{
    return XTextArt::typeName();
}

XComponentPtr XTextArtGenerator::create() const
{
    return std::make_shared<XTextArt>();
}

XComponentPtr XTextArtGenerator::createStyled(const PaintAgentPtr &strokePaint, const PaintAgentPtr &fillPaint,
                                              const GenericStrokePtr &lineStyle) const
{
    auto art = std::make_shared<XTextArt>();
    if (strokePaint || fillPaint) {
        // With only a fill given, the default stroke stays and the fill is added to it.
        if (strokePaint)
            art->setStrokePaint(strokePaint);
        // One of the two paints is set, so none is taken as well.
        art->setFillPaint(fillPaint);
    }
    art->setLineStyle(lineStyle);
    return art;
}
