/*
 * Wraps a QImage as QMimeData and keeps it for getImage.
 */
#include "util/ImageTransferable.h"

ImageTransferable::ImageTransferable(const QImage &image) : m_image(image)
{
    setImageData(m_image);
}
