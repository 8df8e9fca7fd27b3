/*
 * Runs the text drawing base with the XTextArt element type, and falls back to the tool's own key
 * when the resources hold no description.
 */
#include "action/TextArtTool.h"

#include "config/UIResources.h"
#include "xcomponent/XTextArt.h"

QString TextArtTool::key()
{
    return QStringLiteral("TextArtTool");
}

TextArtTool::TextArtTool() : ActionDrawText(XTextArt::typeName()) {}

QString TextArtTool::getDescription() const
{
    return UIResources::getActionDescription(key()).value_or(key());
}

QString TextArtTool::getElementTypeKey() const
{
    return XTextArt::typeName();
}
