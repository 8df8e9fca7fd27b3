#pragma once

#include "util/SoftCleanupReference.h"
#include "xcomponent/XComponentPtr.h"

#include <QBrush>
#include <QColor>
#include <QImage>
#include <QRectF>
#include <QTransform>

#include <optional>

// The paint of an object pattern under a pattern transform. Its tile is the
// content rendered at the resolution of the device it fills: the painter's
// device transform combined with the pattern transform. The tile is kept
// (under the cache budget) together with the linear part of that transform
// and reused while the linear part is unchanged; a new translation only
// moves the brush, whose transform lives in the painter's coordinates.
//
// Not locked itself: its owner (the pattern paint) calls it under the lock
// that also guards the painting of the content.
class PatternPaint
{
public:
    // `region` is the tile rectangle: the content's (0, 0, width, height)
    // repeated with its top left corner at the region's.
    PatternPaint(const XComponentPtr &content, const QRectF &region, const QTransform &transform,
                 const QColor &background);
    PatternPaint(const PatternPaint &) = delete;
    PatternPaint &operator=(const PatternPaint &) = delete;

    // The brush that fills with the pattern on a painter whose logical to
    // device transform is `deviceTransform`; Qt::NoBrush when no tile can be
    // made (*tooLarge tells whether the size limits refused it).
    QBrush brushFor(const QTransform &deviceTransform, bool *tooLarge = nullptr);

    // Forgets the tile; the next brush renders it again.
    void invalidate();

    const QRectF &getRegion() const { return m_region; }
    const QTransform &getTransform() const { return m_transform; }

private:
    XComponentPtr m_content;
    QRectF m_region;
    QTransform m_transform;
    QColor m_background;
    SoftCleanupReference<const QImage> m_tile;
    // The linear part the tile was rendered for.
    std::optional<QTransform> m_tileLinear;
};
