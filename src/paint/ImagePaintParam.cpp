/*
 * Holds the values of a texture record and defines the kind name that ImagePaintAgent also
 * answers.
 */
#include "paint/ImagePaintParam.h"

QString ImagePaintParam::kind()
{
    return QStringLiteral("Texture");
}

ImagePaintParam::ImagePaintParam(const QString &imageFile, const std::optional<QTransform> &transform, float alpha)
    : m_imageFile(imageFile), m_transform(transform)
{
    // Alpha belongs to the base class, so its setter is used.
    setAlpha(alpha);
}

ImagePaintParam::ImagePaintParam(const QString &imageFile, float alpha)
    : ImagePaintParam(imageFile, std::nullopt, alpha)
{
}

QString ImagePaintParam::getKind() const
{
    return kind();
}
