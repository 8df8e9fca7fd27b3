#include "gui/SlideThumb.h"

#include "gui/CanvasPanel.h"
#include "page/PaintCulling.h"
#include "page/PageBackgroundPainter.h"
#include "xcomponent/XComponent.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <exception>

SlideThumb::SlideThumb(const SlideModelPtr &page, QWidget *parent) : QLabel(parent), m_page(page)
{
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    updateSize();
}

void SlideThumb::updateSize()
{
    if (!m_page || m_page->getWidth() <= 0 || m_page->getHeight() <= 0)
        return;
    applyScale(std::min(double(BOX_WIDTH) / m_page->getWidth(), double(BOX_HEIGHT) / m_page->getHeight()));
    const QSize size(int(m_scaleX * m_page->getWidth()), int(m_scaleY * m_page->getHeight()));
    setFixedSize(size);
}

void SlideThumb::fitToCurrentSize()
{
    if (!m_page || m_page->getWidth() <= 0 || m_page->getHeight() <= 0)
        return;
    applyScale(std::min(double(width()) / m_page->getWidth(), double(height()) / m_page->getHeight()));
    m_fitted = true;
}

void SlideThumb::applyScale(double scale)
{
    if (scale != m_scaleX || scale != m_scaleY)
        m_renderAll = true;
    m_scaleX = scale;
    m_scaleY = scale;
}

void SlideThumb::setSelected(bool selected)
{
    if (m_selected == selected)
        return;
    m_selected = selected;
    update();
}

void SlideThumb::setHighlight(const XComponentPtr &element)
{
    if (!element) {
        m_highlight.reset();
        return;
    }
    m_highlight = QTransform::fromScale(m_scaleX, m_scaleY).mapRect(element->getTransformedShape().getBounds2D());
}

void SlideThumb::refresh(const std::optional<QRectF> &pageArea)
{
    if (!pageArea) {
        m_renderAll = true;
    } else if (!pageArea->isEmpty()) {
        const QRect pixels =
            QTransform::fromScale(m_scaleX, m_scaleY).mapRect(*pageArea).toAlignedRect().adjusted(-1, -1, 1, 1);
        m_pending += pixels.intersected(rect());
    }
    update();
}

void SlideThumb::dispose(UndoManager *undoManager)
{
    if (m_page)
        m_page->dispose(undoManager);
    m_page.reset();
    m_rendering = QImage();
}

void SlideThumb::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event);
    if (!m_page)
        return;
    if (!m_fitted && (width() != int(m_scaleX * m_page->getWidth()) || height() != int(m_scaleY * m_page->getHeight())))
        fitToCurrentSize();
    renderPending();
    QPainter graphics(this);
    graphics.drawImage(QPoint(0, 0), m_rendering);
    paintViewOutline(graphics);
    // The border, inside the label's edge.
    const int border = m_selected ? SELECTED_BORDER_WIDTH : NORMAL_BORDER_WIDTH;
    const QColor colour = m_selected ? selectedBorderColor() : normalBorderColor();
    const QRect r = rect();
    graphics.fillRect(QRect(r.left(), r.top(), r.width(), border), colour);
    graphics.fillRect(QRect(r.left(), r.bottom() - border + 1, r.width(), border), colour);
    graphics.fillRect(QRect(r.left(), r.top(), border, r.height()), colour);
    graphics.fillRect(QRect(r.right() - border + 1, r.top(), border, r.height()), colour);
    m_fitted = false;
}

void SlideThumb::renderPending()
{
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = (QSizeF(size()) * ratio).toSize();
    if (m_rendering.size() != pixels || m_rendering.devicePixelRatio() != ratio) {
        m_rendering = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
        m_rendering.setDevicePixelRatio(ratio);
        m_renderAll = true;
    }
    if (m_rendering.isNull())
        return;
    const QRegion area = m_renderAll ? QRegion(rect()) : m_pending.intersected(rect());
    m_pending = QRegion();
    m_renderAll = false;
    if (area.isEmpty())
        return;

    QPainter graphics(&m_rendering);
    graphics.setClipRegion(area);
    graphics.setCompositionMode(QPainter::CompositionMode_Source);
    graphics.fillRect(rect(), Qt::transparent);
    graphics.setCompositionMode(QPainter::CompositionMode_SourceOver);
    graphics.scale(m_scaleX, m_scaleY);
    const QRectF page(0, 0, m_page->getWidth(), m_page->getHeight());
    graphics.setClipRect(page, Qt::IntersectClip);
    graphics.fillRect(page, m_page->getBackgroundColor());
    graphics.setRenderHint(QPainter::Antialiasing, true);
    graphics.setRenderHint(QPainter::SmoothPixmapTransform, true);
    try {
        if (const PageBackgroundPainterPtr &background = m_page->getBackground())
            background->paint(graphics, m_page->getWidth(), m_page->getHeight(), m_page->getBackgroundPosition());
        const std::optional<QRectF> shown = PaintCulling::visibleArea(graphics, page);
        const XComponentList elements = m_page->getElements();
        for (const XComponentPtr &element : elements) {
            if (!element || !element->isVisible())
                continue;
            if (shown && !PaintCulling::reaches(*element, *shown))
                continue;
            element->prepareForPaint(graphics);
            XComponent::paintElement(*element, graphics, true);
        }
    } catch (const std::exception &e) {
        qWarning("Painting the thumbnail of page %s failed: %s", qUtf8Printable(m_page->getId()), e.what());
    }
    ++m_renderCount;
    m_lastRendered = area;
}

void SlideThumb::paintViewOutline(QPainter &graphics) const
{
    const auto *canvas = dynamic_cast<const CanvasPanel *>(m_page->getCanvas());
    if (!canvas || canvas->getZoom() <= 0)
        return;
    const double zoom = canvas->getZoom();
    const QPointF origin = canvas->isOffsetOn() ? QPointF(-canvas->getOffsetX(), -canvas->getOffsetY()) : QPointF();
    const QRectF view(origin, QSizeF(canvas->width() / zoom, canvas->height() / zoom));
    const QRectF outline = QTransform::fromScale(m_scaleX, m_scaleY).mapRect(view);
    graphics.save();
    graphics.setPen(QPen(selectedBorderColor(), 1));
    graphics.setBrush(Qt::NoBrush);
    graphics.drawRect(outline.adjusted(0.5, 0.5, -0.5, -0.5));
    graphics.restore();
}
