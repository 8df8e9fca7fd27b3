/*
 * Prepares the clipboard content of one element at construction, so later changes to the element
 * do not reach it. Depending on the flag, the constructor either renders an image or writes a
 * fragment, keeps the result in a member and hands it to QMimeData. Both producers are static and
 * can be used without a clipboard object.
 */
#include "format/XComponentTransferable.h"

#include "format/DefineWriter.h"
#include "format/DocumentWriteException.h"
#include "format/WrittenMap.h"
#include "format/XObjectWriter.h"
#include "format/XmlSerializer.h"
#include "util/StellarcException.h"
#include "xcomponent/XComponent.h"

#include <QColor>
#include <QPainter>

#include <algorithm>
#include <atomic>

namespace {

// Built at first use, so it is ready whenever it is asked for; atomic, so that threads may read
// and set it at the same time.
std::atomic<bool> &antiAliasingFlag()
{
    static std::atomic<bool> flag{true};
    return flag;
}

} // namespace

void XComponentTransferable::setAntiAliasing(bool antiAliasing)
{
    antiAliasingFlag() = antiAliasing;
}

bool XComponentTransferable::isAntiAliasing()
{
    return antiAliasingFlag();
}

XComponentTransferable::XComponentTransferable(bool asImage, const std::optional<QRect> &bounds,
                                               const XComponentPtr &element)
    : m_asImage(asImage)
{
    if (!element)
        throw StellarcException(QStringLiteral("There is no element to put on the clipboard."));
    if (asImage) {
        // The hit bounds serve only when the caller gives none.
        m_image = render(*element, bounds.value_or(element->getHitBounds()));
        setImageData(m_image);
    } else {
        m_text = writeFragment(element);
        setData(ELEMENT_MIME_TYPE, m_text.toUtf8());
    }
}

QString XComponentTransferable::writeFragment(const XComponentPtr &element)
{
    QString text;
    {
        // The inner block ends the serializer's life before the text it writes into is returned.
        XmlSerializer out(&text);
        WrittenMap written;
        DefineWriter::getWriterForType(element->getTypeName()).writeWithDefinitions(element, written, out);
        // Flushed first, so that an error in the last buffered output is seen by the check below.
        out.flush();
        if (out.hasError())
            throw DocumentWriteException(QStringLiteral("The element could not be written."));
    }
    return text;
}

QImage XComponentTransferable::render(XComponent &element, const QRect &bounds)
{
    // Empty bounds still give an image of 2 by 2 pixels, since a QImage without area is null.
    QImage image(std::max(bounds.width(), MIN_IMAGE_SIDE), std::max(bounds.height(), MIN_IMAGE_SIDE),
                 QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        throw StellarcException(QStringLiteral("The memory for the element's image is not available."));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, isAntiAliasing());
    painter.setRenderHint(QPainter::TextAntialiasing, isAntiAliasing());
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    // With bounds at (30, 40), the element's point (30, 40) lands on pixel (0, 0).
    painter.translate(-bounds.x(), -bounds.y());
    element.prepareForPaint(painter);
    const QColor background = element.hasBackgroundFill() ? element.getBackgroundFill() : QColor(Qt::white);
    painter.save();
    painter.resetTransform();
    // A new QImage holds undefined pixels. Source mode overwrites them, where the default mode
    // would blend a translucent background with them. The save and restore around this bring back
    // the translation and the mode for the element.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(image.rect(), background);
    painter.restore();
    element.paint(painter);
    painter.end();
    return image;
}
