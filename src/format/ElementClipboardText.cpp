/*
 * Fetches the program's own clipboard format and decodes it, reporting absent and undecodable
 * contents differently.
 */
#include "format/ElementClipboardText.h"

#include "format/XComponentTransferable.h"

#include <QMimeData>
#include <QStringDecoder>

ElementClipboardText::Reading ElementClipboardText::read(const QMimeData &contents)
{
    if (!contents.hasFormat(XComponentTransferable::ELEMENT_MIME_TYPE))
        return {};
    const QByteArray bytes = contents.data(XComponentTransferable::ELEMENT_MIME_TYPE);
    QStringDecoder decoder(QStringDecoder::Utf8);
    // Storing into a QString runs the lazy decoding, which hasError depends on.
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return {Status::Unreadable, QString()};
    return {Status::Read, text};
}
