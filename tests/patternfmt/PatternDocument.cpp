/*
 * Turns zdq or svg text into model objects, writes a model back as text and paints elements to an
 * image, so that tests can compare documents by structure, text or pixels. A DocumentRead passes
 * its own context and reason to each read, and paints can be looked up in that context afterwards.
 */
#include "PatternDocument.h"

#include "DocumentTextRead.h"

#include "format/DocumentReader.h"
#include "format/ElementRegistry.h"
#include "format/XmlPullParser.h"
#include "format/ZdqDocumentWriter.h"
#include "page/SlideModel.h"

#include <QBuffer>
#include <QPainter>

namespace patternfmt {

// The context receives a pointer to warnings, which the class declares first, so the collector
// exists before the context and outlives it.
DocumentRead::DocumentRead() : context(ElementRegistry::standard(), &warnings)
{
}

PresentationModelPtr DocumentRead::read(const QString &xml)
{
    return readDocumentText(context, xml, &reason);
}

XComponentList DocumentRead::elements(const QString &xml)
{
    return readFirstPageElements(context, xml, &reason);
}

QString zdq(const QString &content)
{
    return QStringLiteral("<zdq xmlns=\"urn:stellarc:zdq\">") + content + QStringLiteral("</zdq>");
}

QString svg(const QString &content)
{
    return QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\">")
           + content + QStringLiteral("</svg>");
}

QString writtenText(const PresentationModel &presentation)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    ZdqDocumentWriter(&buffer).writePresentation(presentation);
    return QString::fromUtf8(buffer.data());
}

PresentationModelPtr presentationOf(const XComponentList &elements)
{
    auto presentation = std::make_shared<PresentationModel>();
    // Relies on a new model already having a page, since first() needs a list that is not empty.
    presentation->getPages().first()->addElements(elements, true);
    return presentation;
}

QImage paintOnWhite(const XComponentList &elements, int width, int height, double scale)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(scale, scale);
    for (const XComponentPtr &element : elements)
        element->paint(painter);
    // The painter must let go of the image before it is returned.
    painter.end();
    return image;
}

} // namespace patternfmt
