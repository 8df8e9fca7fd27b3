#include "paint/ImagePaintAgent.h"

#include "paint/ImagePaintParam.h"
#include "util/ImageRegistry.h"
#include "util/MathUtil.h"
#include "util/TextHash.h"

#include <typeinfo>

namespace {
constexpr double kPi = 3.141592653589793;
// The anchor answered while there is no texture.
constexpr double kEmptyAnchorSide = 2.0;
} // namespace

QString ImagePaintAgent::kind()
{
    return ImagePaintParam::kind();
}

ImagePaintAgent::ImagePaintAgent(const QString &imageFile)
    : m_imageFile(imageFile)
{
}

PaintAgentPtr ImagePaintAgent::clone() const
{
    if (auto self = weak_from_this().lock())
        return std::const_pointer_cast<PaintAgent>(self);
    // Not shared yet (a stack object): an equal paint with the same id.
    auto copy = std::make_shared<ImagePaintAgent>(m_imageFile);
    copy->setId(getId());
    copy->setFlag(isFlag());
    return copy;
}

bool ImagePaintAgent::equals(const PaintAgent &other) const
{
    if (this == &other)
        return true;
    if (typeid(other) != typeid(ImagePaintAgent) || typeid(*this) != typeid(ImagePaintAgent))
        return false;
    // A null and an empty name both mean no file, and compare equal.
    return m_imageFile == static_cast<const ImagePaintAgent &>(other).m_imageFile;
}

qint32 ImagePaintAgent::hashCode() const
{
    if (m_imageFile.isEmpty())
        return TextHash::hashCode(u"NULL IMAGE PA_");
    return MathUtil::toInt(static_cast<double>(TextHash::hashCode(m_imageFile)) * kPi);
}

QBrush ImagePaintAgent::getPaint() const
{
    const std::lock_guard lock(m_mutex);
    ensureTexture();
    return m_texture;
}

QString ImagePaintAgent::getKind() const
{
    return kind();
}

QRectF ImagePaintAgent::getAnchorRect() const
{
    const std::lock_guard lock(m_mutex);
    if (m_texture.style() != Qt::TexturePattern)
        return QRectF(0.0, 0.0, kEmptyAnchorSide, kEmptyAnchorSide);
    const QImage image = m_texture.textureImage();
    return QRectF(0.0, 0.0, image.width(), image.height());
}

void ImagePaintAgent::rebuildTexture() const
{
    const std::lock_guard lock(m_mutex);
    m_texture = QBrush();
    ensureTexture();
}

void ImagePaintAgent::ensureTexture() const
{
    if (m_texture.style() == Qt::TexturePattern || m_imageFile.isEmpty())
        return;
    const ImageRegistry::ImageHandle image = ImageRegistry::load(m_imageFile);
    if (!image || image->isNull())
        return;
    // The registry keeps premultiplied ARGB, which the raster engine samples
    // without converting on every fill.
    m_texture = QBrush(image->format() == QImage::Format_ARGB32_Premultiplied
                           ? *image
                           : image->convertToFormat(QImage::Format_ARGB32_Premultiplied));
}
