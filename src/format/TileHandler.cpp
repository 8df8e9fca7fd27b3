/*
 * Turns a texture element into a paint. The handler copies the attributes, skips the content, and
 * lets imagePath find a file path from them; the factory makes the paint from that path. A missing
 * path or paint ends in an empty value, and then nothing is entered in the context either.
 */
#include "format/TileHandler.h"

#include "format/DataUriParser.h"
#include "format/ImageReferenceResolver.h"
#include "format/ReadContext.h"
#include "format/SkipElementHandler.h"
#include "format/XmlPullParser.h"
#include "paint/ImagePaintParam.h"
#include "paint/PaintAgentFactory.h"

#include <QHash>

namespace {

QString imagePath(ReadContext &context, const QHash<QString, QString> &attributes)
{
    for (const QString &key : {QStringLiteral("source-file"), QStringLiteral("href")}) {
        const auto found = attributes.constFind(key);
        if (found == attributes.cend())
            continue;
        // Only a null path moves on to the next key. An empty path that is not null ends the
        // search, and the handler then gives no paint.
        const QString path = ImageReferenceResolver::resolve(context, *found);
        if (!path.isNull())
            return path;
    }
    const QString data = attributes.value(QStringLiteral("data"));
    if (data.isEmpty())
        return QString();
    return DataUriParser().parse(context, data).text();
}

} // namespace

ReadValue TileHandler::handle(ReadContext &context, XmlPullParser &parser) const
{
    // Copied first, because skipping the content moves the parser off the start tag that holds
    // them.
    QHash<QString, QString> attributes;
    for (int i = 0; i < parser.getAttributeCount(); ++i)
        attributes.insert(parser.getAttributeName(i), parser.getAttributeValue(i));
    // The content (up to the end tag) is passed over in every case.
    SkipElementHandler::getInstance().handle(context, parser);

    const QString path = imagePath(context, attributes);
    if (path.isEmpty())
        return ReadValue();
    const PaintAgentPtr paint = PaintAgentFactory::createPaintAgent(ImagePaintParam(path, 1.0f));
    if (!paint)
        return ReadValue();
    const QString id = attributes.value(QStringLiteral("id"));
    if (!id.isEmpty()) {
        paint->setId(id);
        context.insert(id, paint);
    }
    return paint;
}
