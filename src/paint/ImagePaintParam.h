#pragma once

#include "paint/PaintParam.h"

#include <QString>
#include <QTransform>

#include <optional>

// An image texture ("Texture"): the image file repeated as a tile, with an
// optional transform and a grey-scale flag. The texture paint is made from
// the file name alone; transform, grey scale and alpha travel with the
// record for the editors.
class ImagePaintParam : public PaintParam
{
public:
    // The kind name, "Texture".
    static QString kind();

    ImagePaintParam(const QString &imageFile, const std::optional<QTransform> &transform, float alpha);
    ImagePaintParam(const QString &imageFile, float alpha);

    QString getKind() const override;

    const QString &getImageFile() const { return m_imageFile; }
    void setImageFile(const QString &imageFile) { m_imageFile = imageFile; }
    // No transform: nullopt.
    const std::optional<QTransform> &getTransform() const { return m_transform; }
    void setTransform(const std::optional<QTransform> &transform) { m_transform = transform; }
    bool isGrayScale() const { return m_grayScale; }
    void setGrayScale(bool grayScale) { m_grayScale = grayScale; }

private:
    QString m_imageFile;
    std::optional<QTransform> m_transform;
    bool m_grayScale = false;
};
