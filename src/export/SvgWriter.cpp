#include "export/SvgWriter.h"

#include "export/BandedPagePainter.h"

#include "page/SlideModel.h"
#include "util/MathUtil.h"
#include "util/PngEncoder.h"

#include <QPainter>
#include <QSaveFile>

#include <algorithm>
#include <cmath>

namespace {

constexpr float SCALE_TOLERANCE = 0.01f;

QImage::Format formatOf(int type)
{
    switch (type) {
    case SvgWriter::TYPE_3BYTE_BGR:
        return QImage::Format_BGR888;
    case SvgWriter::TYPE_4BYTE_ABGR:
        return QImage::Format_RGBA8888;
    default:
        return QImage::Format_ARGB32;
    }
}

int scaledLength(int length, float scale)
{
    return std::max(1, MathUtil::roundToInt(float(length) * scale));
}

} // namespace

QImage SvgWriter::renderPageImage(SlideModel &page, float sx, float sy, int type, bool transparent)
{
    const QImage::Format format = formatOf(type);
    const bool hasAlpha = QImage::toPixelFormat(format).alphaUsage() == QPixelFormat::UsesAlpha;
    const QImage image = renderPagePixels(page, sx, sy, transparent && hasAlpha);
    return image.isNull() ? image : image.convertToFormat(format);
}

QImage SvgWriter::renderPagePixels(SlideModel &page, float sx, float sy, bool transparent)
{
    const QSize dimension = page.getDimension();
    QImage image(scaledLength(dimension.width(), sx), scaledLength(dimension.height(), sy),
                 QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return image;
    image.fill(transparent ? Qt::transparent : Qt::white);
    QTransform pageToImage;
    if (std::fabs(sx - 1.0f) > SCALE_TOLERANCE || std::fabs(sy - 1.0f) > SCALE_TOLERANCE)
        pageToImage.scale(sx, sy);
    BandedPagePainter::paint(page, image, pageToImage);
    return image;
}

bool SvgWriter::writePagePng(SlideModel &page, const QString &path, float sx, float sy)
{
    // The encoder takes the premultiplied pixels apart in its one pass.
    const QImage image = renderPagePixels(page, sx, sy, true);
    if (image.isNull())
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (!PngEncoder::write(&file, image)) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}
