/*
 * Holds an element's pixels together with the device rectangle they cover and the transform they
 * were painted with. render allocates and paints the image, shifted gives the same pixels another
 * position, and toLinear passes them on for filtering. paintElement does the drawing, both for
 * render and for XComponentRable8Bit::paintRable.
 */
#include "filter/XComponentRed8Bit.h"

#include "filter/ColorSpace.h"
#include "filter/FilterContext.h"
#include "xcomponent/XComponent.h"

#include <QPainter>

XComponentRed8Bit::XComponentRed8Bit(const QImage &image, const QRect &rect, const QTransform &transform,
                                     bool useLocalSpace)
    : m_image(image), m_rect(rect), m_transform(transform), m_useLocalSpace(useLocalSpace)
{
}

XComponentRed8BitPtr XComponentRed8Bit::render(XComponent &element, const QTransform &deviceTransform,
                                               const QRect &deviceRect, bool useLocalSpace)
{
    if (!FilterImage::fitsLimits(deviceRect))
        return {};
    // The painter's transform takes the element's coordinates to the image.
    // Painting with useLocalSpace starts in the element's own coordinates:
    // the element applies its transform itself, the inverse cancels it.
    QTransform toImage = deviceTransform * QTransform::fromTranslate(-deviceRect.x(), -deviceRect.y());
    // For a deviceRect at (40, 10), toImage so far puts the device point (40, 10) on the image's
    // corner (0, 0).
    if (useLocalSpace) {
        bool invertible = false;
        const QTransform inverse = element.getTransform().inverted(&invertible);
        if (!invertible)
            return {};
        // The left factor acts first, so the inverse has to stand before the device transform.
        toImage = inverse * toImage;
    }
    QImage image(deviceRect.size(), QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return {};
    // A new QImage has uninitialised pixels, and the painter would blend over them.
    image.fill(Qt::transparent);
    {
        // The inner block ends the painter before the image is copied into the result; a QImage
        // copied while being painted on is duplicated in full.
        QPainter painter(&image);
        painter.setTransform(toImage);
        paintElement(element, painter);
    }
    return std::make_shared<const XComponentRed8Bit>(image, deviceRect, deviceTransform, useLocalSpace);
}

void XComponentRed8Bit::paintElement(XComponent &element, QPainter &painter)
{
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.setRenderHint(QPainter::LosslessImageRendering, true);
    // The clip is mapped by the element's transform to bring it into the painter's coordinates;
    // intersecting keeps any clip the painter already has.
    if (element.getClip())
        painter.setClipPath(element.getTransform().map(element.getClip()->toPainterPath()), Qt::IntersectClip);
    element.paintContent(painter, false);
}

XComponentRed8BitPtr XComponentRed8Bit::shifted(const QPoint &delta) const
{
    // Multiplying on the right moves by device pixels, after any scaling. Rectangle and transform
    // move together so that both still describe the shared image.
    QTransform moved = m_transform * QTransform::fromTranslate(delta.x(), delta.y());
    return std::make_shared<const XComponentRed8Bit>(m_image, m_rect.translated(delta), moved, m_useLocalSpace);
}

FilterImagePtr XComponentRed8Bit::toLinear(FilterContext &context) const
{
    return ColorSpace::toLinear(m_image, m_rect.topLeft(), context);
}
