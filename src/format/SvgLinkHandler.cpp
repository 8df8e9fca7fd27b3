/*
 * Extends the span reading of the base class: a finished run is copied, the link target is put
 * before its first style items, and the copy is returned.
 */
#include "format/SvgLinkHandler.h"

#include "format/SvgTextPiece.h"

const SvgLinkHandler &SvgLinkHandler::getInstance()
{
    static const SvgLinkHandler instance;
    return instance;
}

ReadValue SvgLinkHandler::createResult(ReadContext &context, XmlPullParser &parser, PropertyMap &properties) const
{
    const ReadValue run = SvgTspanHandler::createResult(context, parser, properties);
    const SvgTextPiece *piece = run.get<SvgTextPiece>();
    if (!piece)
        return run;
    SvgTextPiece result = *piece;
    const qsizetype open = result.markup.indexOf(QStringLiteral("{$"));
    // Inserting at open + 2 steps over the "{$": with target "u", "{$b$x}" becomes
    // "{$href=u;b$x}".
    if (open >= 0)
        result.markup.insert(open + 2, QStringLiteral("href=") + properties.text(QStringLiteral("href")) + u';');
    return ReadValue::of(result);
}

const TagHandler *SvgLinkHandler::getSameNameChildHandler() const
{
    return this;
}
