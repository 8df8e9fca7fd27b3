/*
 * Reads a document from text, finds elements in its first page, paints that page and writes the
 * document back for the tests. The constructor does the reading; a failed read leaves deck null
 * and its message in reason. The other methods go through deck, so isRead has to be true before
 * they are called.
 */
#include "ImageTestDocument.h"

#include "format/DocumentReader.h"
#include "format/ElementRegistry.h"
#include "format/XmlPullParser.h"
#include "format/ZdqDocumentWriter.h"

#include <QBuffer>
#include <QPainter>

namespace {

// Searches depth first, a parent before its children, so the first match in document order wins
// when an id occurs twice. Null entries are skipped.
XComponentPtr findIn(const XComponentList &elements, const QString &id)
{
    for (const XComponentPtr &element : elements) {
        if (!element)
            continue;
        if (element->getId() == id)
            return element;
        if (XComponentPtr inside = findIn(element->getChildren(), id))
            return inside;
    }
    return {};
}

} // namespace

// The context takes the address of warnings, so warnings must stay declared before context in the
// class.
ImageTestDocument::ImageTestDocument(const QString &text) : context(ElementRegistry::standard(), &warnings)
{
    deck = DocumentReader::guarded(&reason, [&] {
        XmlPullParser parser;
        DocumentReader::prepareParser(context, parser);
        parser.setInput(text);
        return DocumentReader::parseDocument(context, parser);
    });
}

const XComponentList &ImageTestDocument::elements() const
{
    return deck->getPages().first()->getElements();
}

XComponentPtr ImageTestDocument::element(const QString &id) const
{
    return findIn(elements(), id);
}

QImage ImageTestDocument::painted(int size) const
{
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    deck->getPages().first()->paintPage(painter);
    // Painting must end before the image is handed to the caller.
    painter.end();
    return image;
}

QString ImageTestDocument::written() const
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    ZdqDocumentWriter(&buffer).writePresentation(*deck);
    return QString::fromUtf8(buffer.data());
}

QList<FeImageParamPtr> imagePrimitives(const XComponentPtr &element)
{
    QList<FeImageParamPtr> images;
    if (!element || !element->getFilter())
        return images;
    for (const FilterParamPtr &primitive : FilterDefinition::flattenPrimitives(element->getFilter()->getPrimitives())) {
        if (auto image = std::dynamic_pointer_cast<FeImageParam>(primitive))
            images.append(image);
    }
    return images;
}

QString svgDocument(const QString &body)
{
    return QStringLiteral("<svg viewBox=\"0 0 200 200\" xmlns=\"http://www.w3.org/2000/svg\" "
                          "xmlns:xlink=\"http://www.w3.org/1999/xlink\">")
           + body + QStringLiteral("</svg>");
}
