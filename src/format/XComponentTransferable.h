#pragma once

#include "xcomponent/XComponentPtr.h"

#include <QImage>
#include <QMimeData>
#include <QRect>
#include <QString>

#include <optional>

// One element on the clipboard, either as its document-format text (under
// the program's own MIME type, which pasting reads back) or as a rendered
// image (image data). Never plain text. The clipboard owns it. Made on the
// GUI thread.
class XComponentTransferable : public QMimeData
{
    Q_OBJECT

public:
    // The MIME type of the text form.
    static inline const QString ELEMENT_MIME_TYPE = QStringLiteral("application/x-stellarc-element");
    // The smallest side of a rendering.
    static constexpr int MIN_IMAGE_SIDE = 2;

    // Whether renderings are anti-aliased (true at start), for all
    // transferables.
    static void setAntiAliasing(bool antiAliasing);
    static bool isAntiAliasing();

    // asImage: the element rendered into an image of the bounds' size (or
    // of its own hit bounds without bounds), the bounds' top left at the
    // image's origin. Otherwise the element written as a fragment with its
    // definitions. Throws DocumentWriteException when the element cannot be
    // written, StellarcException when its image cannot be made.
    XComponentTransferable(bool asImage, const std::optional<QRect> &bounds, const XComponentPtr &element);

    bool isImageForm() const { return m_asImage; }
    // The fragment text; empty in the image form.
    const QString &getText() const { return m_text; }
    // The rendering; null in the text form.
    const QImage &getImage() const { return m_image; }

    // The element written as a fragment: its definitions, then the element.
    static QString writeFragment(const XComponentPtr &element);
    // The rendering described at the constructor.
    static QImage render(XComponent &element, const QRect &bounds);

private:
    bool m_asImage;
    QString m_text;
    QImage m_image;
};
