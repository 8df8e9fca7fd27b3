#include "export/SvgWriter.h"

#include "page/SlideModel.h"
#include "util/MathUtil.h"

#include <QImageWriter>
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
    const QSize dimension = page.getDimension();
    const int width = scaledLength(dimension.width(), sx);
    const int height = scaledLength(dimension.height(), sy);
    QImage image(width, height, formatOf(type));
    if (image.isNull())
        return image;
    image.fill(transparent && image.hasAlphaChannel() ? Qt::transparent : Qt::white);
    QPainter graphics(&image);
    if (std::fabs(sx - 1.0f) > SCALE_TOLERANCE || std::fabs(sy - 1.0f) > SCALE_TOLERANCE)
        graphics.scale(sx, sy);
    graphics.setRenderHint(QPainter::Antialiasing, true);
    graphics.setRenderHint(QPainter::SmoothPixmapTransform, true);
    page.paintPage(graphics);
    graphics.end();
    return image;
}

bool SvgWriter::writePagePng(SlideModel &page, const QString &path, float sx, float sy)
{
    const QImage image = renderPageImage(page, sx, sy, TYPE_INT_ARGB, true);
    if (image.isNull())
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QImageWriter writer(&file, "png");
    if (!writer.write(image)) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}
