/*
 * Turns a path-bound stretch of SVG text into an SvgTextPath value. Child lookup and list keys are
 * passed on to the tspan handler, so nested spans land in the same list as the text pieces that
 * SvgTextRuns::collect appends. createResult then joins that list and resolves the reference
 * through the read's context.
 */
#include "format/SvgTextPathHandler.h"

#include "format/ReadContext.h"
#include "format/SvgTextPiece.h"
#include "format/SvgTextRuns.h"
#include "format/SvgTspanHandler.h"
#include "format/XmlPullParser.h"

const SvgTextPathHandler &SvgTextPathHandler::getInstance()
{
    static const SvgTextPathHandler instance;
    return instance;
}

QString SvgTextPathHandler::getListKey(const QString &childName) const
{
    return SvgTspanHandler::getInstance().getListKey(childName);
}

void SvgTextPathHandler::readChildren(ReadContext &context, XmlPullParser &parser, PropertyMap &properties) const
{
    SvgTextRuns::collect(context, parser, properties, *this);
}

const TagHandler *SvgTextPathHandler::getChildHandler(const ReadContext &context, const QString &childName) const
{
    return SvgTspanHandler::getInstance().getChildHandler(context, childName);
}

ReadValue SvgTextPathHandler::createResult(ReadContext &context, XmlPullParser &parser,
                                           PropertyMap &properties) const
{
    SvgTextPath result;
    // Spans add their characters in document order; their markup, and with it their styling, is
    // dropped.
    for (const SvgTextPiece &piece : SvgTextRuns::pieces(properties))
        result.plain += piece.plain;
    result.startOffset = properties.text(QStringLiteral("startOffset"));
    QString id = properties.text(QStringLiteral("href")).trimmed();
    // Both "#p1" and "p1" look up the id "p1". An empty reference gives no outline and no warning.
    if (id.startsWith(u'#'))
        id.remove(0, 1);
    if (!id.isEmpty()) {
        // The element's own transform is worked into the outline, because SvgTextPath has no field
        // to carry it.
        if (const XComponentPtr element = context.element(id))
            result.outline = element->getShape().transformed(element->getTransform());
        else
            context.warn(QStringLiteral("The text path \"%1\" at line %2 refers to an element not read before; "
                                        "the text is laid out plainly.")
                             .arg(id)
                             .arg(parser.getLineNumber()));
    }
    return ReadValue::of(result);
}
