/*
 * Lets tests go from document text to elements with Reading, and back to text with saved.
 */
#include "TextArtReading.h"

#include "DocumentTextRead.h"

#include "format/DocumentReader.h"
#include "format/ElementRegistry.h"
#include "format/XmlPullParser.h"
#include "format/ZdqDocumentWriter.h"
#include "page/PresentationModel.h"
#include "page/SlideModel.h"

#include <QBuffer>

// The context gets the address of warnings, which is declared before it and so outlives it.
Reading::Reading() : context(ElementRegistry::standard(), &warnings) {}

XComponentList Reading::read(const QString &xml)
{
    return readFirstPageElements(context, xml, &reason);
}

XComponentList Reading::readSvg(const QString &body, int width, int height)
{
    // The body is filled in last, so a "%1" inside it is not taken for a placeholder.
    return read(QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" "
                               "xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"%1\" height=\"%2\">%3</svg>")
                    .arg(width)
                    .arg(height)
                    .arg(body));
}

QString saved(const XComponentList &elements)
{
    PresentationModel deck;
    deck.addPage(std::make_shared<SlideModel>());
    for (const XComponentPtr &element : elements)
        deck.getPages().first()->addElement(element);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    // The writer is a temporary, gone before the buffer is read on the next line.
    ZdqDocumentWriter(&buffer).writePresentation(deck);
    return QString::fromUtf8(buffer.data());
}
