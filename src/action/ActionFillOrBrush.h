#pragma once

#include "action/AbstractPaintAction.h"
#include "stroke/GenericStroke.h"
#include "xcomponent/XComponentPtr.h"

#include <QCursor>
#include <QPoint>
#include <QString>

#include <array>

// The object paint tool: the element under the pointer is highlighted by its
// outline; a left click on that outline gives the outline (the brush) the
// tool's paint and opacity, a left click inside it gives its fill the paint
// and opacity, each one undoable edit. Group members are painted one by
// one; locked elements are passed over. Another button opens the context
// menu of the element under the pointer.
class ActionFillOrBrush : public AbstractPaintAction
{
    Q_OBJECT

public:
    static QString key();
    static QString cursorName();
    // The presentation names of the two edits.
    static QString brushEditName();
    static QString fillEditName();
    // Highlight strokes narrower than this are made once and kept.
    static constexpr int STROKE_CACHE_SIZE = 12;
    // Clicks this close to the outline (half the width of the test stroke)
    // brush it, unless the element's own outline is wider.
    static constexpr float OUTLINE_TEST_WIDTH = 4.0f;

    ActionFillOrBrush();

    QString getActionName() const override { return key(); }
    DrawAction *getEditorOwner() override { return this; }
    QString getDescription() const override;
    // As the base, then the property panel is hidden, the paint cursor shown
    // and the shared paint panel (registered on the first activation) bound.
    void activate(CanvasPanel *canvas, UndoManager *undoManager) override;
    void deactivate() override;
    // Both clear the hover: an element of a page no longer shown is not
    // painted.
    void finishAction() override;
    void resetAction() override;
    void mouseMoved(const CMouseEvent &event) override;
    void mousePressed(const CMouseEvent &event) override;
    void mouseReleased(const CMouseEvent &event) override;

    // The topmost element of `list` whose bounds meet the 4 x 4 square about
    // (x, y), groups searched through to their members (a group by its
    // repaint bounds holding the point). While an element is hovered, one
    // under a point inside its bounds replaces it only when its own bounds
    // lie inside them. Null when none.
    XComponentPtr findTarget(const XComponentList &list, int x, int y, bool includeLocked);
    // Paints the element's outline or fill, whichever the point is on, and
    // answers the edit; a point on neither gives the tool a new paint object
    // of the same value and answers null.
    UndoAtomPtr applyPaint(const QPoint &point, const XComponentPtr &element);
    // Whether the point lies on the element's outline: within its own stroke
    // when that is at least OUTLINE_TEST_WIDTH wide and drawn, else within
    // OUTLINE_TEST_WIDTH / 2 of the outline.
    static bool isOnOutline(const QPoint &point, XComponent &element);
    // The highlight stroke of an element of line width `lineWidth`.
    GenericStrokePtr highlightStroke(float lineWidth);

    const QCursor &getPaintCursor() const { return paintCursor; }
    const XComponentPtr &getHoveredElement() const { return hoveredElement; }
    const XComponentPtr &getHoveredGroup() const { return hoveredGroup; }

private:
    void clearHover();
    void forgetHover();
    void highlight(const XComponentPtr &element);

    QCursor paintCursor;
    XComponentPtr hoveredElement;
    XComponentPtr lastFoundElement;
    XComponentPtr hoveredGroup;
    int lastX = 0;
    int lastY = 0;
    std::array<GenericStrokePtr, STROKE_CACHE_SIZE> outlineStrokeCache;
};
