#include "gui/XObjLibMouseListener.h"

#include "gui/CanvasEditor.h"
#include "gui/CanvasInternalFrame.h"
#include "gui/CanvasPanel.h"
#include "gui/ThumbnailDisplayer.h"
#include "gui/XCollectionPanel.h"
#include "gui/XObjDisplay.h"
#include "page/IdRenamer.h"
#include "page/SlideModel.h"
#include "xcomponent/XComponent.h"
#include "xundo/UndoAtomCreate.h"
#include "xundo/UndoManager.h"

#include <QMouseEvent>

#include <cmath>

namespace {

int roundHalfUp(float value)
{
    return int(std::floor(value + 0.5f));
}

} // namespace

XObjLibMouseListener *XObjLibMouseListener::getInstance()
{
    static XObjLibMouseListener *instance = new XObjLibMouseListener;
    return instance;
}

void XObjLibMouseListener::listenTo(XObjDisplay *display)
{
    display->installEventFilter(this);
}

QPoint XObjLibMouseListener::toDocument(const QPointF &pixel, double zoom, const QPoint &offset)
{
    const float z = float(zoom);
    return QPoint(roundHalfUp(float(pixel.x()) / z) - offset.x(), roundHalfUp(float(pixel.y()) / z) - offset.y());
}

CanvasPanel *XObjLibMouseListener::workingCanvas()
{
    CanvasEditor *editor = CanvasEditor::getCurrentEditor();
    return editor ? editor->getWorkingCanvas() : nullptr;
}

void XObjLibMouseListener::mousePressed(XObjDisplay *display, const QPointF &point)
{
    CanvasPanel *canvas = workingCanvas();
    if (!canvas || !display->getXObject())
        return;
    // A copy left by a release without a window goes, its outline with it.
    eraseOutline();
    m_dragObject = display->getXObject()->clone();
    m_dragObject->setLocked(false);
    const double zoom = canvas->getZoom();
    const QPoint offset = canvas->getOriginOffset();
    const QPoint distance = display->mapToGlobal(QPoint(0, 0)) - canvas->mapToGlobal(QPoint(0, 0));
    const QPoint b = toDocument(QPointF(distance), zoom, QPoint(0, 0));
    const QRectF bounds = m_dragObject->getBounds2D();
    const int halfWidth = int(bounds.width() / 2);
    const int halfHeight = int(bounds.height() / 2);
    m_dragObject->translate(b.x() - offset.x() - halfWidth, b.y() - offset.y() - halfHeight);
    const QPoint last = toDocument(point, zoom, offset);
    m_lastX = last.x();
    m_lastY = last.y();
}

void XObjLibMouseListener::mouseDragged(const QPointF &point)
{
    CanvasPanel *canvas = workingCanvas();
    if (!canvas || !m_dragObject)
        return;
    const QPoint at = toDocument(point, canvas->getZoom(), canvas->getOriginOffset());
    if (m_outlineShown && m_outlineCanvas == canvas)
        XComponent::drawOutlineXor(canvas->getViewGraphics(), *m_dragObject);
    else
        eraseOutline();
    m_dragObject->translate(at.x() - m_lastX, at.y() - m_lastY);
    XComponent::drawOutlineXor(canvas->getViewGraphics(), *m_dragObject);
    m_lastX = at.x();
    m_lastY = at.y();
    m_outlineShown = true;
    m_outlineCanvas = canvas;
}

void XObjLibMouseListener::mouseReleased()
{
    if (!m_dragObject)
        return;
    CanvasEditor *editor = CanvasEditor::getCurrentEditor();
    CanvasPanel *canvas = editor ? editor->getWorkingCanvas() : nullptr;
    if (!canvas)
        return;
    const XComponentPtr copy = m_dragObject;
    eraseOutline();
    const SlideModelPtr &page = canvas->getPage();
    const QRectF pageRect(QPointF(0, 0), QSizeF(page->getDimension()));
    if (copy->getBounds2D().intersects(pageRect)) {
        PresentationModelPtr deck = ThumbnailDisplayer::getInstance()->getPresentation();
        if (!deck)
            deck = editor->getWorkingCanvasFrame()->getPresentation();
        IdRenamer::makeElementUnique(deck.get(), copy);
        if (canvas->addObject(copy)) {
            auto record = std::make_shared<UndoAtomCreate>(page, copy);
            record->setPresentationName(UNDO_NAME);
            if (UndoManager *undoManager = editor->getWorkingUndoManager())
                undoManager->addEdit(record);
            StateChangeNotifier &notifier = canvas->getNotifier();
            notifier.setChanged();
            notifier.notifyObservers(canvas);
            XCollectionPanel::getInstance()->selectEditTool();
        }
    }
    canvas->repaintObject(copy->getBounds2D());
    clear();
}

void XObjLibMouseListener::eraseOutline()
{
    if (m_outlineShown && m_dragObject && m_outlineCanvas) {
        XComponent::drawOutlineXor(m_outlineCanvas->getViewGraphics(), *m_dragObject);
        m_outlineCanvas->repaintObject(m_dragObject->getBounds2D());
    }
    m_outlineShown = false;
    m_outlineCanvas.clear();
}

void XObjLibMouseListener::clear()
{
    eraseOutline();
    m_dragObject.reset();
}

bool XObjLibMouseListener::eventFilter(QObject *watched, QEvent *event)
{
    auto *display = qobject_cast<XObjDisplay *>(watched);
    if (!display)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::LeftButton)
            mousePressed(display, mouse->position());
        break;
    }
    case QEvent::MouseMove: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->buttons() & Qt::LeftButton)
            mouseDragged(mouse->position());
        break;
    }
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
            mouseReleased();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
