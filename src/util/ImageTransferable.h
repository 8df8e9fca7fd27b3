#pragma once

#include <QImage>
#include <QMimeData>

// An image on the clipboard, offered only as image data (no text, no
// file). The clipboard owns it and drops it, image and all, when other
// contents replace it. Made on the GUI thread.
class ImageTransferable : public QMimeData
{
    Q_OBJECT

public:
    explicit ImageTransferable(const QImage &image);

    const QImage &getImage() const { return m_image; }

private:
    QImage m_image;
};
