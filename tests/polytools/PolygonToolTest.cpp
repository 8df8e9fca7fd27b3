// The polygon tool and its option panel.
#include "PolyToolFixture.h"

#include "geometry/PathText.h"

#include "action/ActionDrawPolygon.h"
#include "action/ActionDrawRect.h"
#include "action/configurer/PolygonEditor.h"
#include "action/configurer/ToolEditorRegistry.h"
#include "gui/CanvasEditor.h"
#include "gui/CanvasOverlay.h"
#include "xundo/UndoManager.h"

#include <QAction>
#include <QToolButton>

#include <functional>

using geometrytest::pathText;

namespace {

// A record of something else done while a polygon is drawn.
class OtherRecord : public UndoAtom
{
public:
    // Undo and redo do nothing, since only the record's place and name in the undo list matter.
    void undo() override {}
    void redo() override {}
    void dispose() override {}
    bool refersTo(const UndoObserver *) override { return false; }
    void setPresentationName(const QString &) override {}
    std::shared_ptr<UndoObserver> getObserver() const override { return nullptr; }
    QString getPresentationName() const override { return QStringLiteral("Other"); }
};

class PolygonToolTest : public PolyToolTest
{
protected:
    PolygonToolTest() { polygon = choose<ActionDrawPolygon>(); }

    PolygonEditor *panel() const
    {
        // Looked up by the tool's key, so it is found even while another tool's panel is current.
        return qobject_cast<PolygonEditor *>(ToolEditorRegistry::getEditor(ActionDrawPolygon::key()));
    }
    // Whether the finish and cancel buttons and their labels are all
    // enabled (true), all disabled (false); fails when they differ.
    bool progressControlsEnabled() const
    {
        // The first control sets the expected state, so the list must not be empty.
        const QList<QWidget *> &controls = panel()->progressControls();
        const bool first = controls.first()->isEnabled();
        for (QWidget *control : controls)
            EXPECT_EQ(control->isEnabled(), first) << control->metaObject()->className();
        return first;
    }
    // Clicks at each point.
    void clickAll(std::initializer_list<QPoint> points)
    {
        for (const QPoint &at : points)
            click(at);
    }

    ActionDrawPolygon *polygon = nullptr;
};

TEST_F(PolygonToolTest, TheFirstClickPutsThePolygonOnThePageAndARightClickTakesItOff)
{
    ASSERT_NE(polygon, nullptr);
    click(QPoint(100, 100));
    const std::shared_ptr<XShape> shape = onlyShape();
    ASSERT_NE(shape, nullptr);
    EXPECT_EQ(shape, polygon->getElement());
    // Vertices are relative to the first press, whose position (100, 100) is held by the
    // transform.
    EXPECT_EQ(polygon->getVertices(), QList<QPoint>{QPoint(0, 0)});
    EXPECT_EQ(shape->getTransform(), QTransform::fromTranslate(100, 100));
    EXPECT_EQ(undoManager().getUndoPresentationName(), QStringLiteral("Undo Polygon (1)"));
    EXPECT_EQ(messageLine.text(), QStringLiteral("Double click to finish; right click to undo last point."));

    // The right click takes back the last vertex wherever it lands. Here that is the only one, so
    // the whole polygon goes, and this removal gets a record of its own.
    click(QPoint(300, 300), Qt::RightButton);
    EXPECT_TRUE(canvas->getPage()->getElements().isEmpty());
    EXPECT_EQ(undoManager().getUndoPresentationName(), QStringLiteral("Undo Cancel polygon (2)"));
    EXPECT_TRUE(polygon->isReady());
    EXPECT_EQ(overlayItems(), 0);

    // The record puts it back.
    undoManager().undo();
    // Undo brings back the same object, not a copy.
    EXPECT_EQ(onlyShape(), shape);
}

TEST_F(PolygonToolTest, ADoubleClickFinishesWithItsVertexTwice)
{
    clickAll({{100, 100}, {200, 100}, {200, 200}});
    doubleClick(QPoint(100, 200));
    const std::shared_ptr<XShape> shape = onlyShape();
    ASSERT_NE(shape, nullptr);
    // The path moves to the first vertex and then draws a line to every vertex, the first
    // included, hence the leading "L 0 0". The double click adds (0, 100) once for its click and
    // once for its second press.
    EXPECT_EQ(pathText(shape->getShape()), "M 0 0, L 0 0, L 100 0, L 100 100, L 0 100, L 0 100, Z");
    EXPECT_EQ(shape->getTransform(), QTransform::fromTranslate(100, 100));
    EXPECT_EQ(shape->getTransformedShape().getTightBounds(), QRectF(100, 100, 100, 100));
    // Four clicks' worth of vertices still make a single undo record.
    EXPECT_EQ(undoNames(), QStringList{QStringLiteral("Polygon")});
    EXPECT_TRUE(polygon->isReady());
    EXPECT_FALSE(polygon->isEditMode());
    EXPECT_EQ(overlayItems(), 0);
    EXPECT_TRUE(canvas->getXorRects().isEmpty());
}

TEST_F(PolygonToolTest, TheRubberBandJoinsThePointerToTheLastVertexAndThePressPoint)
{
    // The start handle, and one line while the last vertex is the press
    // point.
    click(QPoint(100, 100));
    // The vertex is placed where the button is released, not where it is pressed: (200, 150)
    // becomes (100, 50) relative to the start.
    press(QPoint(200, 100));
    dragTo(QPoint(200, 150));
    EXPECT_TRUE(polygon->isRubberShown());
    // One start handle and one line make two.
    EXPECT_EQ(overlayItems(), 2);
    // The polygon on the page follows the pointer.
    EXPECT_EQ(pathText(polygon->getElement()->getShape()), "M 0 0, L 0 0, L 100 50");
    // Until the release the outline is left open; the closing Z comes with it.
    release(QPoint(200, 150));
    EXPECT_EQ(pathText(polygon->getElement()->getShape()), "M 0 0, L 0 0, L 100 50, Z");

    press(QPoint(150, 200));
    dragTo(QPoint(140, 210));
    // The last vertex is now (200, 150), apart from the press point (100, 100), so there are two
    // lines besides the handle.
    EXPECT_EQ(overlayItems(), 3);
    release(QPoint(140, 210));

    // A right click takes the third vertex back and the lines down.
    click(QPoint(140, 210), Qt::RightButton);
    EXPECT_EQ(polygon->getVertices(), (QList<QPoint>{{0, 0}, {100, 50}}));
    // Unlike getVertices(), this is in page coordinates: (100, 50) plus the origin (100, 100).
    EXPECT_EQ(polygon->getLastVertex(), QPoint(200, 150));
    EXPECT_FALSE(polygon->isRubberShown());
    // Only the start handle is left.
    EXPECT_EQ(overlayItems(), 1);
    EXPECT_EQ(pathText(polygon->getElement()->getShape()), "M 0 0, L 0 0, L 100 50, Z");
    // Taking back a vertex adds no record as long as the polygon keeps at least one.
    EXPECT_EQ(undoNames(), QStringList{QStringLiteral("Polygon")});

    // The next press draws from the new last vertex.
    press(QPoint(100, 150));
    // Both lines appear with the press itself, before any move.
    EXPECT_EQ(overlayItems(), 3);
    release(QPoint(100, 150));
}

TEST_F(PolygonToolTest, WithAutoEditTheFinishedPolygonKeepsItsFrame)
{
    // The fixture switched this off; it has to be on by the time the polygon is finished. The
    // fixture's destructor resets it.
    DrawAction::autoEditMode = true;
    clickAll({{100, 100}, {200, 100}});
    doubleClick(QPoint(150, 200));
    ASSERT_NE(onlyShape(), nullptr);
    EXPECT_TRUE(polygon->isEditMode());
    // The frame is the shape's hit bounds, held in the canvas's XOR rectangles rather than among
    // the counted overlay items.
    EXPECT_EQ(canvas->getXorRects(), QList<QRect>{onlyShape()->getHitBounds()});
    EXPECT_EQ(messageLine.text(), polygon->getEditHint());
    // Only the frame is on the overlay.
    EXPECT_EQ(overlayItems(), 0);

    // A right press ends the edit; the polygon stays.
    press(QPoint(400, 400), Qt::RightButton);
    release(QPoint(400, 400), Qt::RightButton);
    EXPECT_FALSE(polygon->isEditMode());
    EXPECT_TRUE(canvas->getXorRects().isEmpty());
    EXPECT_NE(onlyShape(), nullptr);
}

TEST_F(PolygonToolTest, ThePanelsButtonsWorkExactlyWhileAPolygonIsInProgress)
{
    ASSERT_NE(panel(), nullptr);
    EXPECT_EQ(ToolEditorRegistry::getCurrentEditor(), panel());
    EXPECT_FALSE(progressControlsEnabled());
    click(QPoint(100, 100));
    EXPECT_TRUE(progressControlsEnabled());
    clickAll({{200, 100}, {200, 200}});
    panel()->finishButton()->click();
    EXPECT_FALSE(progressControlsEnabled());
    EXPECT_EQ(undoNames(), QStringList{QStringLiteral("Polygon")});
    // Finishing with the button adds no vertex, so unlike after a double click no point is doubled
    // at the end.
    EXPECT_EQ(pathText(onlyShape()->getShape()), "M 0 0, L 0 0, L 100 0, L 100 100, Z");
    EXPECT_TRUE(polygon->isReady());

    // In edit mode too.
    DrawAction::autoEditMode = true;
    clickAll({{300, 100}, {400, 100}});
    EXPECT_TRUE(progressControlsEnabled());
    panel()->finishButton()->click();
    EXPECT_TRUE(polygon->isEditMode());
    EXPECT_FALSE(progressControlsEnabled());
    // Leaves edit mode, so that the next click starts a new polygon.
    polygon->resetAction();

    click(QPoint(300, 300));
    EXPECT_TRUE(progressControlsEnabled());
    panel()->cancelButton()->click();
    EXPECT_FALSE(progressControlsEnabled());
    // Three polygons were begun and each left its record; cancelling the third added the last one.
    // Two of them are therefore still on the page.
    EXPECT_EQ(undoNames(), (QStringList{"Polygon", "Polygon", "Polygon", "Cancel polygon"}));
    EXPECT_EQ(canvas->getPage()->getElements().size(), 2);

    // Another tool finds its own panel as it left it.
    chooseKey(ActionDrawRect::key());
    EXPECT_FALSE(ToolEditorRegistry::isEditorSuspended());
    choose<ActionDrawPolygon>();
    EXPECT_FALSE(progressControlsEnabled());
}

TEST_F(PolygonToolTest, FinishingWithOneVertexLeavesTheUndoListAsItWas)
{
    // Alone, and after an earlier polygon.
    for (const QStringList &before : {QStringList{}, QStringList{"Polygon"}}) {
        // The second pass first draws a complete polygon, so there is an earlier record that must
        // stay untouched.
        if (!before.isEmpty()) {
            clickAll({{100, 100}, {200, 100}});
            doubleClick(QPoint(200, 200));
        }
        // Counted before the lone vertex is placed: 0 in the first pass, 1 in the second.
        const int elements = int(canvas->getPage()->getElements().size());
        click(QPoint(300, 300));
        panel()->finishButton()->click();
        EXPECT_EQ(canvas->getPage()->getElements().size(), elements);
        // A polygon of one vertex is taken off the page together with its own record, and no
        // cancel record appears.
        EXPECT_EQ(undoNames(), before);
        EXPECT_TRUE(polygon->isReady());
        EXPECT_EQ(overlayItems(), 0);
        // The undo listeners heard of it.
        EXPECT_EQ(editor().getUndoItem()->text(),
                  before.isEmpty() ? QStringLiteral("Undo") : QStringLiteral("Undo Polygon (1)"));
    }

    // A record that came after the polygon's stays; the removal is
    // recorded.
    click(QPoint(300, 300));
    // With another record on top, the polygon's record is no longer the last one, so it cannot
    // simply be dropped.
    undoManager().addEdit(std::make_shared<OtherRecord>());
    panel()->finishButton()->click();
    // The first name belongs to the polygon of the second pass, the second to the lone vertex. Its
    // removal is appended as a step of its own, after the other record.
    EXPECT_EQ(undoNames(), (QStringList{"Polygon", "Polygon", "Other", "Cancel polygon"}));
    EXPECT_EQ(canvas->getPage()->getElements().size(), 1);
}

TEST_F(PolygonToolTest, UndoAfterAnEditedPolygonRemovesItInOneStep)
{
    DrawAction::autoEditMode = true;
    clickAll({{100, 100}, {200, 100}});
    doubleClick(QPoint(200, 200));
    ASSERT_TRUE(polygon->isEditMode());
    // Goes through the editor rather than straight to the undo manager, and so also ends the edit
    // and takes the frame down.
    editor().undoLastEdit();
    EXPECT_TRUE(canvas->getPage()->getElements().isEmpty());
    EXPECT_FALSE(polygon->isEditMode());
    EXPECT_TRUE(undoNames().isEmpty());
    // The one record has moved over to the redo list, so the polygon can be brought back.
    EXPECT_EQ(redoNames(), QStringList{QStringLiteral("Polygon")});
    EXPECT_TRUE(canvas->getXorRects().isEmpty());
}

TEST_F(PolygonToolTest, UndoWhileDrawingKeepsThePolygonSoFar)
{
    clickAll({{100, 100}, {200, 100}, {200, 200}});
    const std::shared_ptr<XShape> shape = polygon->getElement();
    editor().undoLastEdit();
    // The polygon stays on the page with its three vertices, and only the gesture ends.
    EXPECT_EQ(onlyShape(), shape);
    EXPECT_EQ(pathText(shape->getShape()), "M 0 0, L 0 0, L 100 0, L 100 100, Z");
    EXPECT_TRUE(polygon->isReady());
    EXPECT_EQ(overlayItems(), 0);
    // The outcome is that of a cancel that was recorded and then undone: redoing it would remove
    // the polygon, while the polygon's own record remains undoable.
    EXPECT_EQ(undoManager().getRedoPresentationName(), QStringLiteral("Redo Cancel polygon (1)"));
    EXPECT_EQ(undoNames(), QStringList{QStringLiteral("Polygon")});
}

TEST_F(PolygonToolTest, WhatEndsTheGestureLeavesThePolygonDrawnSoFar)
{
    struct Case {
        const char *name;
        // A callable, so that each case can act on the fixture through the captured this.
        std::function<void()> end;
    };
    const Case cases[] = {
        {"another tool", [this] { chooseKey(ActionDrawRect::key()); }},
        {"a reset", [this] { polygon->resetAction(); }},
        {"another page", [this] { canvas->setPage(SlideModel::createDefault()); }},
    };
    for (const Case &c : cases) {
        // The first case leaves the rectangle tool active, so the polygon tool is chosen anew in
        // each pass.
        choose<ActionDrawPolygon>();
        // Held here because the last case gives the canvas another page, while the polygon must be
        // found on the one it was drawn on.
        const SlideModelPtr page = canvas->getPage();
        // Records of the previous pass would otherwise show up in the list of names checked below.
        undoManager().discardAllEdits();
        clickAll({{100, 100}, {200, 100}});
        const std::shared_ptr<XShape> shape = polygon->getElement();
        c.end();
        EXPECT_TRUE(page->getElements().contains(shape)) << c.name;
        EXPECT_EQ(undoNames(), QStringList{QStringLiteral("Polygon")}) << c.name;
        EXPECT_TRUE(polygon->isReady()) << c.name;
        EXPECT_EQ(overlayItems(), 0) << c.name;
        // Emptied directly, without an undo record, so the next case draws on an empty page.
        page->getElements().clear();
    }
}

} // namespace
