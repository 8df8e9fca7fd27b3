#pragma once

#include "paint/PaintAgent.h"

#include <QBrush>
#include <QRectF>
#include <QString>

#include <mutex>

// An image texture ("Texture"): the image of a file repeated over the plane,
// anchored at (0, 0) of the coordinates it is painted in. The texture brush
// is made on first use from the image the image registry holds for the file
// (premultiplied ARGB) and kept; while the file gives no image the paint
// paints nothing and tries again on the next use.
//
// Equality and hash follow the file name as text; the identifier takes no
// part. The brush cache is locked: a texture is shared between documents
// painted on different threads.
class ImagePaintAgent : public PaintAgent
{
public:
    // The kind name, "Texture".
    static QString kind();

    // An empty name means no file.
    explicit ImagePaintAgent(const QString &imageFile);

    PaintAgentPtr clone() const override;
    // The same object, or exactly an ImagePaintAgent of an equal file name
    // (two without a name are equal).
    bool equals(const PaintAgent &other) const override;
    // The name's text hash times pi, saturated to 32 bits; without a name the
    // hash of "NULL IMAGE PA_".
    qint32 hashCode() const override;
    // The texture brush (identity brush transform); Qt::NoBrush without an
    // image.
    QBrush getPaint() const override;
    bool isDefaultRendering() const override { return false; }
    QString getKind() const override;

    const QString &getImageFile() const { return m_imageFile; }
    // The rectangle one copy of the image covers: (0, 0, width, height) of the
    // texture, (0, 0, 2, 2) while there is none.
    QRectF getAnchorRect() const;
    // Forgets the texture and makes it again from what the image registry
    // now holds for the file.
    void rebuildTexture() const;

private:
    // Under m_mutex: makes the brush when there is none yet.
    void ensureTexture() const;

    QString m_imageFile;
    mutable std::mutex m_mutex;
    mutable QBrush m_texture;
};
