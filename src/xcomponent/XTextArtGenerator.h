#pragma once

#include "xcomponent/XGenerator.h"

// Makes text art elements, registered under "TextArt".
class XTextArtGenerator : public XGenerator
{
public:
    QString getTypeName() const override;
    // A new text art with its defaults.
    XComponentPtr create() const override;
    // A new text art with the style: a null outline paint or line style
    // keeps the default; the fill is taken when either paint is set.
    XComponentPtr createStyled(const PaintAgentPtr &strokePaint, const PaintAgentPtr &fillPaint,
                               const GenericStrokePtr &lineStyle) const override;
};
