#pragma once

#include "filter/FilterImage.h"

#include <QImage>
#include <QRect>
#include <QTransform>

#include <memory>

class FilterContext;
class XComponent;

class XComponentRed8Bit;
using XComponentRed8BitPtr = std::shared_ptr<const XComponentRed8Bit>;

// An element rendered for one device transform: its clip and content painted
// into one transparent ARGB32_Premultiplied (sRGB) image over a rectangle of
// device pixels. With useLocalSpace the element's own transform is cancelled,
// so the element is drawn in its own coordinates. Immutable once made.
class XComponentRed8Bit
{
public:
    // Renders element over deviceRect. Null when the rectangle is empty or
    // beyond the filter image limits, the memory is not there, or (with
    // useLocalSpace) the element transform cannot be inverted.
    static XComponentRed8BitPtr render(XComponent &element, const QTransform &deviceTransform,
                                       const QRect &deviceRect, bool useLocalSpace);

    // The same image moved by whole device pixels.
    XComponentRed8BitPtr shifted(const QPoint &delta) const;

    const QTransform &getDeviceTransform() const { return m_transform; }
    // The device pixels the image covers.
    QRect getDeviceRect() const { return m_rect; }
    const QImage &getImage() const { return m_image; }
    bool usesLocalSpace() const { return m_useLocalSpace; }

    // The image in linear RGB on the device grid; null when the evaluation
    // stops or the budget does not allow it.
    FilterImagePtr toLinear(FilterContext &context) const;

    // The painting that render does: a painter with the three quality hints,
    // the element's clip and its content (never its filter). Exceptions of
    // the element reach the caller.
    static void paintElement(XComponent &element, QPainter &painter);

    XComponentRed8Bit(const QImage &image, const QRect &rect, const QTransform &transform, bool useLocalSpace);

private:
    QImage m_image;
    QRect m_rect;
    QTransform m_transform;
    bool m_useLocalSpace = false;
};
