#pragma once

#include "action/DrawAction.h"
#include "action/OverlayFeedback.h"
#include "paint/PaintAgent.h"
#include "xcomponent/XComponentPtr.h"

#include <QCursor>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QTransform>

class PickPaintActionEditor;
class QColor;
class QImage;

// The paint picker: a left press on an element picks the paint under the
// pointer (its fill, its outline, or the colour of its rendered picture)
// into the option panels as a solid colour; a drag carries a small square
// of it, and the release over another element gives that element's outline
// or fill the picked paint, one undoable edit. Locked elements are picked
// from and painted. Another button opens the context menu of the element
// under the pointer.
class ActionPickPaint : public DrawAction
{
    Q_OBJECT

public:
    static QString key();
    static QString cursorName();
    // The presentation name of the drop.
    static QString editName();
    // The side of the square carried during a drag.
    static constexpr int MARKER_SIZE = 6;
    // The width of the band around an outline that takes a dropped paint.
    static constexpr float OUTLINE_BAND = 6.0f;

    ActionPickPaint();

    QString getActionName() const override { return key(); }
    DrawAction *getEditorOwner() override { return this; }
    QString getDescription() const override;
    // As the base (the panel registered on the first activation), then the
    // property panel is hidden and the picker cursor shown.
    void activate(CanvasPanel *canvas, UndoManager *undoManager) override;
    void deactivate() override;
    // Both forget the pick, its marker and its source.
    void finishAction() override;
    void resetAction() override;
    void mouseDragged(const CMouseEvent &event) override;
    void mousePressed(const CMouseEvent &event) override;
    void mouseReleased(const CMouseEvent &event) override;

    // Picks from the element (a group: from its members, last first) the
    // paint under `probe` (page units); false when it has none there or the
    // kind found is switched off.
    bool pickFrom(const QRect &probe, const XComponentPtr &element);
    // The solid colour of `paint` at the centre of `probe` under `transform`
    // (paint space to page), a new paint object carrying the source's
    // apply-transform flag, becomes the pick at `opacity` and is reported.
    void samplePaint(const QTransform &transform, const QRect &probe, const PaintAgentPtr &paint, float opacity);
    // Gives the element (a group: the first member, last first, that takes
    // it) the picked paint on its outline band or inside its shape; the
    // edit, null when the point is on neither.
    UndoAtomPtr dropPaint(const QPoint &point, const XComponentPtr &element);
    // Whether the point lies within OUTLINE_BAND / 2 of the element's page
    // outline.
    static bool isOnOutline(const QPoint &point, XComponent &element);
    // The colour of the picture's pixel at `pixel`, clamped into it.
    static QColor pickPixel(const QImage &picture, QPoint pixel);

    const QCursor &getPickerCursor() const { return pickerCursor; }
    const PaintAgentPtr &getPickedPaint() const { return pickedPaint; }
    float getPickedOpacity() const { return pickedOpacity; }
    const XComponentPtr &getSource() const { return source; }
    bool isPickBrush() const { return pickBrush; }
    void setPickBrush(bool on) { pickBrush = on; }
    bool isPickFill() const { return pickFill; }
    void setPickFill(bool on) { pickFill = on; }
    void setEditor(PickPaintActionEditor *editor);

private:
    void forgetPick();
    // Picks the colour of the element's cached picture under the probe;
    // false when it holds none.
    bool pickFromRendering(const QRect &probe, int grow, const XComponentPtr &element);
    void takePick(const PaintAgentPtr &paint, float opacity);
    void report();
    void showMarker(const QPoint &at);

    QCursor pickerCursor;
    PaintAgentPtr pickedPaint;
    float pickedOpacity = 1.0f;
    XComponentPtr source;
    QPointer<PickPaintActionEditor> editor;
    const QTransform identity;
    OverlayFeedback marker;
    QPoint pressPoint;
    QPoint lastPoint;
    bool pickBrush = true;
    bool pickFill = true;
};
