/*
 * Places an image with one press, drag and release, then hands the pointer to the edit handles in
 * monitor. The press creates the element at natural size, the drag only changes previewRect, and
 * the release turns that rectangle into the element's scale and commits it. Two fields carry the
 * state: element is null when idle, and editMode tells a committed element from one still being
 * placed, so it is true only while element is set. Overlay items are drawn and erased by the same
 * toggle calls, so the two shown flags must follow each toggle.
 */
#include "action/ActionDrawImage.h"

#include "action/AutoScroll.h"
#include "action/configurer/ImportImageEditor.h"
#include "action/configurer/ObjectConfigurerRegistry.h"
#include "action/configurer/ToolEditorRegistry.h"
#include "config/UIResources.h"
#include "gui/CMouseEvent.h"
#include "gui/CanvasPanel.h"
#include "gui/LayerBrowser.h"
#include "util/ImageRegistry.h"
#include "xcomponent/XGenerator.h"
#include "xcomponent/XImage.h"
#include "xcomponent/XorOverlay.h"
#include "xundo/UndoAtomCreate.h"

#include <QPainterPath>
#include <QTransform>

QString ActionDrawImage::key()
{
    return QStringLiteral("ImageTool");
}

ActionDrawImage::ActionDrawImage()
    : monitor(*this),
      dimensionLabel(QStringLiteral("image dimension")),
      scaledLabel(QStringLiteral("scaled to")),
      editHint(QStringLiteral("Now you can edit or transform the object. Right click to finish editing."))
{
    statusText.reserve(120);
}

ActionDrawImage::~ActionDrawImage() = default;

QString ActionDrawImage::getDescription() const
{
    return UIResources::getActionDescription(key()).value_or(QStringLiteral("Image"));
}

bool ActionDrawImage::setImage(const QString &file)
{
    const ImageRegistry::ImageHandle decoded = ImageRegistry::load(file);
    if (!decoded || decoded->isNull())
        return false;
    imageFileName = file;
    image = decoded;
    hasImage = true;
    return true;
}

bool ActionDrawImage::isFirstButton(const CMouseEvent &event)
{
    return (event.getModifiers() & CMouseEvent::BUTTON1_MASK) != 0;
}

bool ActionDrawImage::canPlace() const
{
    // The positive sizes also keep the scale divisions in mouseDragged and mouseReleased from a
    // zero divisor.
    return hasImage && image && image->width() > 0 && image->height() > 0;
}

void ActionDrawImage::activate(CanvasPanel *canvas, UndoManager *undoManager)
{
    if (!ToolEditorRegistry::getEditor(key()))
        ToolEditorRegistry::registerEditor(new ImportImageEditor, key());
    DrawAction::activate(canvas, undoManager);
    ObjectConfigurerRegistry::showIdle(XImage::typeName());
}

void ActionDrawImage::toggleStartHandle()
{
    // The flag flips only when a canvas was there to draw on, so it keeps matching what is on
    // screen.
    if (CanvasPanel *canvas = getCanvas()) {
        drawHandle(pressX, pressY, canvas->getViewGraphics());
        m_startHandleShown = !m_startHandleShown;
    }
}

void ActionDrawImage::togglePreview()
{
    CanvasPanel *canvas = getCanvas();
    if (!canvas || !previewRect)
        return;
    // Not normalised: a drag up or left shows the rectangle it spans.
    QPainterPath outline;
    outline.addRect(QRectF(previewRect->x(), previewRect->y(), previewRect->width(), previewRect->height()));
    canvas->getViewGraphics().toggleShape(outline, canvas->getXorColor(), canvas->getXorStroke());
    m_previewShown = !m_previewShown;
}

void ActionDrawImage::removeTransients()
{
    // Toggling an item that is not shown would draw it instead, hence the check of each flag.
    if (m_startHandleShown)
        toggleStartHandle();
    if (m_previewShown)
        togglePreview();
}

void ActionDrawImage::mousePressed(const CMouseEvent &event)
{
    CanvasPanel *canvas = getCanvas();
    if (!canvas)
        return;
    if (!isFirstButton(event)) {
        // In edit mode another button ends the editing without picking; otherwise the tool resets
        // only when pickTopmost finds nothing.
        if (editMode || !pickTopmost(event, true))
            resetAction();
        return;
    }
    // Only an image wider than a pixel is placed.
    if (!canPlace() || image->width() <= 1)
        return;
    if (editMode) {
        // When the handles do not take the press, editing ends and the same press goes on to place
        // the next image.
        if (monitor.press(event.getX(), event.getY(), element))
            return;
        resetAction();
    }
    // A press that came without the release of an earlier one.
    if (element)
        resetAction();
    pressX = event.getX();
    pressY = event.getY();
    lastX = float(pressX);
    lastY = float(pressY);
    lastViewX = AutoScroll::viewX(*canvas, float(pressX));
    lastViewY = AutoScroll::viewY(*canvas, float(pressY));

    // If no XImage comes back, element stays null and the drag and release that follow do nothing.
    element = std::dynamic_pointer_cast<XImage>(XGenerator::findGenerator(XImage::typeName()));
    if (!element)
        return;
    element->setImageRef(imageFileName);
    element->setStrokePaint(nullptr);
    // This unscaled placement is what the release keeps when there is no usable preview rectangle,
    // as after a click without a drag.
    element->setTransform(QTransform::fromTranslate(pressX, pressY));
    m_startHandleShown = false;
    m_previewShown = false;
    previewRect.reset();
    toggleStartHandle();
    imageRect = QRect(pressX, pressY, image->width(), image->height());
    statusText = dimensionLabel + QStringLiteral(": ") + QString::number(image->width()) + QStringLiteral(" x ")
                 + QString::number(image->height());
    LayerBrowser::showMessage(statusText);
}

void ActionDrawImage::mouseDragged(const CMouseEvent &event)
{
    CanvasPanel *canvas = getCanvas();
    if (!canvas || !isFirstButton(event) || !canPlace())
        return;
    if (editMode) {
        monitor.drag(event);
        return;
    }
    if (!element)
        return;
    // The old outline has to be erased before previewRect changes below, because togglePreview
    // draws whatever rectangle is current.
    if (AutoScroll::scroll(*canvas, event.getCanvasX(), event.getCanvasY(), lastViewX, lastViewY)) {
        // The view change dropped the transient overlay items.
        m_startHandleShown = false;
        m_previewShown = false;
    } else if (m_previewShown) {
        togglePreview();
    }
    const int width = image->width();
    const int height = image->height();
    const QString natural = dimensionLabel + QStringLiteral(": ") + QString::number(width) + QStringLiteral(" x ")
                            + QString::number(height);
    if (naturalSize) {
        // The outline stays at the press point in full size wherever the pointer goes, and the
        // release then skips the scaling.
        previewRect = imageRect;
        statusText = natural;
    } else {
        int dw = event.getX() - pressX;
        int dh = event.getY() - pressY;
        if (keepAspect) {
            const double sy = double(dh) / height;
            const double sx = double(dw) / width;
            // The larger scale wins and the other side follows it. For a 200 x 100 image dragged
            // by 100 and 20, sx is 0.5 and sy is 0.2, so dh becomes 50 and the rectangle 100 x 50.
            if (sy <= sx)
                dh = int(height * sx);
            else
                dw = int(sy * width);
        }
        previewRect = QRect(pressX, pressY, dw, dh);
        statusText = natural + QStringLiteral("; ") + scaledLabel + QStringLiteral(": ") + QString::number(dw)
                     + QStringLiteral(" x ") + QString::number(dh) + QStringLiteral(". ");
    }
    LayerBrowser::showMessage(statusText);
    togglePreview();
    lastX = event.getCanvasX();
    lastY = event.getCanvasY();
}

void ActionDrawImage::mouseReleased(const CMouseEvent &event)
{
    if (!isFirstButton(event) || !canPlace())
        return;
    if (editMode) {
        monitor.release();
        return;
    }
    if (!element)
        return;
    // Only a rectangle with both sides positive sets a scale. A 100 x 50 preview of a 200 x 100
    // image gives 0.5 on both axes, with the press point kept as the origin.
    if (!naturalSize && previewRect && previewRect->width() > 0 && previewRect->height() > 0) {
        const double sx = double(previewRect->width()) / image->width();
        const double sy = double(previewRect->height()) / image->height();
        element->setTransform(QTransform(sx, 0.0, 0.0, sy, pressX, pressY));
    }
    commitObject();
}

void ActionDrawImage::commitObject()
{
    CanvasPanel *canvas = getCanvas();
    // The editMode test keeps an element from being added and recorded twice, for instance when
    // finishAction follows the release.
    if (!canvas || !element || editMode)
        return;
    removeTransients();
    canvas->repaintObject(QRectF(element->getRepaintBounds()));
    if (!canvas->addObject(element)) {
        // Nothing was added, so nothing is recorded.
        resetAction();
        return;
    }
    auto record = std::make_shared<UndoAtomCreate>(getCurrentPage(), element);
    record->setPresentationName(getDescription());
    recordEdit(record);
    ObjectConfigurerRegistry::configure(element, this);
    monitor.showFrame(element);
    editMode = true;
    LayerBrowser::showMessage(editHint);
}

void ActionDrawImage::mouseMoved(const CMouseEvent &event)
{
    if (editMode)
        monitor.hover(event, element);
}

void ActionDrawImage::resetAction()
{
    monitor.end();
    // Must come before previewRect is cleared, since togglePreview returns early without a
    // rectangle and the outline would stay on screen.
    removeTransients();
    previewRect.reset();
    // Nothing is left to undo here when idle: editMode is set only with an element and cleared
    // together with it.
    if (!element)
        return;
    if (CanvasPanel *canvas = getCanvas())
        canvas->repaintObject(QRectF(element->getRepaintBounds()));
    ObjectConfigurerRegistry::release(XImage::typeName());
    LayerBrowser::showMessage(QString());
    editMode = false;
    // Dropped last, as the repaint above needs its bounds. An element not yet committed was never
    // added to the canvas, so it simply goes away.
    element.reset();
}

void ActionDrawImage::deactivate()
{
    // Runs while the canvas is still known, because erasing the overlay and repainting need it;
    // forgetCanvas therefore comes last.
    resetAction();
    ObjectConfigurerRegistry::hide();
    ToolEditorRegistry::removeEditor();
    LayerBrowser::showMessage(QString());
    forgetCanvas();
}

void ActionDrawImage::finishAction()
{
    // Does nothing when idle or in edit mode, through the guards in commitObject.
    commitObject();
}

void ActionDrawImage::updateObject(const XComponentPtr &changed, const GenericStrokePtr &stroke, const QVariant &,
                                   const UndoAtomPtr &undoAtom)
{
    // The handles get the tool's element only in edit mode, and null while it is still being
    // placed. An undo atom is recorded in either case.
    monitor.elementUpdated(changed, stroke, editMode ? element : nullptr);
    if (undoAtom)
        recordEdit(undoAtom);
}
