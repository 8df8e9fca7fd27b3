#include "page/SlideModel.h"

#include "page/PageBackground.h"
#include "page/PageCanvas.h"
#include "page/PaintConcurrency.h"
#include "page/PaintCulling.h"
#include "page/StateChangeNotifier.h"
#include "stroke/BasicStrokeParam.h"
#include "util/IdGenerator.h"
#include "util/MathUtil.h"
#include "xcomponent/XComponent.h"
#include "xundo/UndoManager.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <mutex>

namespace {

SlideModel::ThumbnailRefresher &thumbnailRefresher()
{
    static SlideModel::ThumbnailRefresher refresher;
    return refresher;
}

// The border stroke of a page that has a border paint but no border style.
const GenericStroke &plainBorderStroke()
{
    static const GenericStroke stroke{BasicStrokeParam(1.0f, GenericStroke::CAP_BUTT, GenericStroke::JOIN_MITER, 10.0f)};
    return stroke;
}

XComponentList withoutNulls(const XComponentList &elements)
{
    XComponentList kept;
    kept.reserve(elements.size());
    for (const XComponentPtr &element : elements) {
        if (element)
            kept.append(element);
    }
    return kept;
}

} // namespace

QSize SlideModel::defaultDimension()
{
    return QSize(816, 1056);
}

SlideModel::SlideModel(const QSize &dimension, const PageBackgroundPainterPtr &background)
    : m_xGuides(std::make_shared<GuideLineSet>(defaultDimension().height(), true)),
      m_yGuides(std::make_shared<GuideLineSet>(defaultDimension().width(), false))
{
    // As setDimension and setBackground, with nothing shown yet to refresh.
    removeMarginGuides();
    m_dimension = dimension;
    m_xGuides->setLength(dimension.height());
    m_yGuides->setLength(dimension.width());
    takeBackground(background);
    m_id = QStringLiteral("Slide_") + IdGenerator::newId();
}

SlideModel::SlideModel(const QSize &dimension)
    : SlideModel(dimension, nullptr)
{
}

SlideModel::SlideModel()
    : SlideModel(defaultDimension())
{
}

SlideModelPtr SlideModel::createDefault()
{
    return std::make_shared<SlideModel>(defaultDimension());
}

SlideModelPtr SlideModel::clone() const
{
    auto copy = std::make_shared<SlideModel>(m_dimension);
    copy->m_elements.assign(m_elements.list());
    copy->m_background = m_background;
    copy->m_backgroundColor = m_backgroundColor;
    copy->m_antialiased = m_antialiased;
    copy->m_transition = m_transition;
    copy->m_backgroundPosition = m_backgroundPosition;
    copy->setMargins(m_leftMargin, m_topMargin, m_rightMargin, m_bottomMargin);
    copy->m_borderStyle = m_borderStyle;
    copy->m_borderPaint = m_borderPaint;
    copy->m_autoplay = m_autoplay;
    copy->m_pageDuration = m_pageDuration;
    // Shared with the source; taken last, so that nothing above edits them.
    copy->setXGuides(m_xGuides);
    copy->setYGuides(m_yGuides);
    return copy;
}

void SlideModel::dispose(UndoManager *undoManager)
{
    m_elements.clear();
    m_background.reset();
    m_canvas = nullptr;
    if (undoManager)
        undoManager->removeEditsReferringTo(this);
}

// --- Elements -------------------------------------------------------------------

bool SlideModel::addElement(const XComponentPtr &element)
{
    return addElement(element, false);
}

bool SlideModel::addElement(const XComponentPtr &element, bool keepLayer)
{
    if (!element)
        return false;
    if (m_canvas)
        return m_canvas->addElement(element, keepLayer);
    if (m_elements.contains(element))
        return false;
    m_elements.add(element);
    return true;
}

bool SlideModel::addElements(const XComponentList &elements, bool keepLayer)
{
    const XComponentList added = withoutNulls(elements);
    if (m_canvas)
        return m_canvas->addElements(added, keepLayer);
    m_elements.add(added);
    return !added.isEmpty();
}

bool SlideModel::insertElement(const XComponentPtr &element, int index)
{
    if (!element)
        return false;
    if (m_canvas)
        return m_canvas->insertElement(element, index);
    m_elements.insert(index, element);
    return true;
}

bool SlideModel::insertElements(int index, const XComponentList &elements)
{
    const XComponentList inserted = withoutNulls(elements);
    m_elements.insert(index, inserted);
    PageCanvas *canvas = m_canvas;
    if (!canvas)
        return true;
    for (const XComponentPtr &element : inserted)
        canvas->countIntoLayer(element->getDepth());
    canvas->sortElements();
    notifyCanvas(*canvas);
    canvas->repaintAll();
    return true;
}

int SlideModel::removeElement(const XComponentPtr &element)
{
    const qsizetype index = element ? m_elements.remove(element) : -1;
    if (index < 0)
        return -2;
    if (PageCanvas *canvas = m_canvas) {
        notifyCanvas(*canvas);
        canvas->repaintAll();
        canvas->countOutOfLayer(element->getDepth());
    }
    return int(index);
}

bool SlideModel::removeElements(const XComponentList &elements)
{
    const XComponentList removed = m_elements.removeAll(elements);
    if (removed.isEmpty())
        return false;
    if (PageCanvas *canvas = m_canvas) {
        notifyCanvas(*canvas);
        canvas->repaintAll();
        for (const XComponentPtr &element : std::as_const(removed))
            canvas->countOutOfLayer(element->getDepth());
    }
    return true;
}

bool SlideModel::replaceElements(const XComponentList &oldElements, const XComponentList &newElements)
{
    if (m_canvas)
        return m_canvas->replaceElements(oldElements, newElements);
    if (oldElements.size() != newElements.size())
        return false;
    for (qsizetype i = 0; i < oldElements.size(); ++i) {
        const qsizetype index = m_elements.indexOf(oldElements.at(i));
        if (index < 0)
            continue;
        if (newElements.at(i))
            m_elements.replaceAt(index, newElements.at(i));
        else
            m_elements.remove(oldElements.at(i));
    }
    m_elements.sort();
    return true;
}

void SlideModel::sortElements()
{
    m_elements.sort();
}

// --- Painting and refresh -------------------------------------------------------

void SlideModel::paintPage(QPainter &graphics)
{
    paintPageWith(graphics, nullptr);
}

void SlideModel::paintPagePart(QPainter &graphics, std::mutex &alone)
{
    paintPageWith(graphics, &alone);
}

void SlideModel::paintPageWith(QPainter &graphics, std::mutex *alone)
{
    const QPen keptPen = graphics.pen();
    const QBrush keptBrush = graphics.brush();
    graphics.fillRect(QRectF(0, 0, m_dimension.width(), m_dimension.height()), m_backgroundColor);
    graphics.setRenderHint(QPainter::Antialiasing, m_antialiased);
    paintContentsWith(graphics, alone);

    graphics.setPen(keptPen);
    graphics.setBrush(keptBrush);
}

void SlideModel::paintContents(QPainter &graphics)
{
    paintContentsWith(graphics, nullptr);
}

void SlideModel::paintContentsWith(QPainter &graphics, std::mutex *alone)
{
    // Holds `alone` (when given) around what must not be painted by two
    // painters at the same time.
    const auto exclusive = [alone](bool needed) {
        return alone && needed ? std::unique_lock<std::mutex>(*alone) : std::unique_lock<std::mutex>();
    };
    const int width = m_dimension.width();
    const int height = m_dimension.height();
    if (m_background) {
        const auto lock = exclusive(true);
        m_background->paint(graphics, width, height, m_backgroundPosition);
    }

    const XComponentList elements = m_elements.list();
    const std::optional<QRectF> shown = PaintCulling::visibleArea(graphics, QRectF(0, 0, width, height));
    for (const XComponentPtr &element : elements) {
        if (!element || !element->isVisible())
            continue;
        // Also the bounds of such an element are asked for under the lock:
        // a group or a text may compute them as they are asked for.
        const auto lock = exclusive(PaintConcurrency::paintsAlone(*element));
        if (shown && !PaintCulling::reaches(*element, *shown))
            continue;
        element->prepareForPaint(graphics);
        XComponent::paintElement(*element, graphics, false);
    }

    if (m_borderPaint) {
        const auto lock = exclusive(true);
        const GenericStroke &stroke = m_borderStyle ? *m_borderStyle : plainBorderStroke();
        const double f = stroke.getLineWidth();
        QPainterPath border;
        border.addRect(QRectF(f / 2, f / 2, width - f, height - f));
        // Stroked exactly (never normalised), so a border of width f covers
        // exactly f units inside the page edge.
        m_borderPaint->draw(graphics, border, 1.0, stroke, StrokeControl::Pure);
    }
}

void SlideModel::repaintElement(const XComponentPtr &element)
{
    if (!element) {
        refreshThumbnail();
        return;
    }
    const QRectF bounds = element->getTransformedShape().getBounds2D();
    if (m_canvas)
        m_canvas->repaintView(toView(bounds));
    // With what the element draws beyond its outline (lines, arrowheads,
    // filters).
    refreshThumbnail(bounds.united(QRectF(element->getRepaintBounds())));
}

void SlideModel::refreshViews()
{
    if (m_canvas)
        m_canvas->repaintAll();
    refreshThumbnail();
}

void SlideModel::setThumbnailRefresher(ThumbnailRefresher refresher)
{
    thumbnailRefresher() = std::move(refresher);
}

void SlideModel::refreshThumbnail(const std::optional<QRectF> &area)
{
    if (const ThumbnailRefresher &refresher = thumbnailRefresher())
        refresher(*this, area);
}

void SlideModel::notifyCanvas(PageCanvas &canvas)
{
    StateChangeNotifier &notifier = canvas.getStateChangeNotifier();
    notifier.setEnabled(true);
    notifier.setChanged();
    notifier.notifyStateChanged(&canvas);
}

QRect SlideModel::toView(const QRectF &area) const
{
    const double zoom = m_canvas->getZoom();
    const QRectF moved = area.translated(m_canvas->getOriginOffset());
    return QRectF(moved.x() * zoom, moved.y() * zoom, moved.width() * zoom, moved.height() * zoom)
        .toAlignedRect();
}

// --- Background and colour ------------------------------------------------------

void SlideModel::setBackground(const PageBackgroundPainterPtr &background)
{
    takeBackground(background);
    refreshViews();
}

void SlideModel::takeBackground(const PageBackgroundPainterPtr &background)
{
    m_background = background;
    // Only a real PageBackground carries a colour; other painters have none.
    if (const auto pageBackground = std::dynamic_pointer_cast<PageBackground>(background)) {
        if (pageBackground->hasColor())
            m_backgroundColor = pageBackground->getColor();
    }
}

void SlideModel::setBackgroundPositionByName(const QString &name)
{
    m_backgroundPosition = PageBackground::getPositionCode(name);
}

QString SlideModel::getBackgroundPositionName() const
{
    return PageBackground::getPositionName(m_backgroundPosition);
}

void SlideModel::setBackgroundColor(const QColor &color)
{
    m_backgroundColor = color.isValid() ? color : QColor(0, 0, 0, 0);
}

// --- Size, margins and guides ---------------------------------------------------

void SlideModel::setDimension(const QSize &dimension)
{
    removeMarginGuides();
    m_dimension = dimension;
    refreshThumbnail();
    m_xGuides->setLength(dimension.height());
    m_yGuides->setLength(dimension.width());
}

void SlideModel::setMargins(float left, float top, float right, float bottom)
{
    removeMarginGuides();
    m_leftMargin = left;
    m_topMargin = top;
    m_rightMargin = right;
    m_bottomMargin = bottom;
}

void SlideModel::removeMarginGuides()
{
    m_xGuides->removeGuidesNear(MathUtil::toInt(double(m_leftMargin)));
    m_xGuides->removeGuidesNear(MathUtil::toInt(double(m_dimension.width()) - double(m_rightMargin)));
    m_yGuides->removeGuidesNear(MathUtil::toInt(double(m_topMargin)));
    m_yGuides->removeGuidesNear(MathUtil::toInt(double(m_dimension.height()) - double(m_bottomMargin)));
}

void SlideModel::setXGuides(const GuideLineSetPtr &guides)
{
    if (!guides)
        return;
    m_xGuides = guides;
    m_xGuides->setVertical(true);
    m_xGuides->setLength(m_dimension.height());
}

void SlideModel::setYGuides(const GuideLineSetPtr &guides)
{
    if (!guides)
        return;
    m_yGuides = guides;
    m_yGuides->setVertical(false);
    m_yGuides->setLength(m_dimension.width());
}

void SlideModel::resetGuides()
{
    m_xGuides = std::make_shared<GuideLineSet>(m_dimension.height(), true);
    m_yGuides = std::make_shared<GuideLineSet>(m_dimension.width(), false);
}

// --- Other fields ---------------------------------------------------------------

void SlideModel::setId(const QString &id)
{
    if (!id.isEmpty())
        m_id = id;
}

void SlideModel::setLastView(int width, int height)
{
    m_lastViewWidth = width;
    m_lastViewHeight = height;
    m_hasLastView = true;
}

// --- UndoObserver ---------------------------------------------------------------

bool SlideModel::insertObject(const XComponentPtr &object, int index)
{
    return insertElement(object, index);
}

bool SlideModel::addObject(const XComponentPtr &object, bool keepLayer)
{
    return addElement(object, keepLayer);
}

bool SlideModel::addObject(const XComponentPtr &object)
{
    return addElement(object);
}

void SlideModel::repaintArea(const QRectF &area)
{
    if (m_canvas)
        m_canvas->repaintView(toView(area));
    refreshThumbnail(area);
}

bool SlideModel::exchangeObjects(const XComponentList &oldObjects, const XComponentList &newObjects)
{
    return replaceElements(oldObjects, newObjects);
}

bool SlideModel::insertObjects(const XComponentList &objects, int index)
{
    return insertElements(index, objects);
}

bool SlideModel::addObjects(const XComponentList &objects, bool keepLayer)
{
    return addElements(objects, keepLayer);
}

void SlideModel::repaintAll()
{
    refreshViews();
}

int SlideModel::removeObject(const XComponentPtr &object)
{
    return removeElement(object);
}

void SlideModel::repaintRegion(const QRectF &area)
{
    repaintArea(area);
}

bool SlideModel::removeObjects(const XComponentList &objects)
{
    return removeElements(objects);
}
