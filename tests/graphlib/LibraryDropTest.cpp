// Dragging a copy of a library element from its button onto the canvas.
#include "LibraryFixture.h"

#include "gui/ApplicationOwner.h"
#include "gui/CanvasEditor.h"
#include "gui/CanvasInternalFrame.h"
#include "gui/CanvasOverlay.h"
#include "gui/CanvasPanel.h"
#include "gui/XCollectionPanel.h"
#include "gui/XObjDisplay.h"
#include "gui/XObjLibMouseListener.h"
#include "page/PresentationModel.h"
#include "page/SlideModel.h"
#include "support/ScriptedPrompter.h"
#include "xcomponent/XComponent.h"
#include "xundo/UndoManager.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <QVBoxLayout>

using namespace graphlibtest;

namespace {

// Plays a drag from a library button in one window to the canvas in another and checks the page's
// objects, the undo list and the overlay's temporary items. The button receives all mouse events
// in its own pixels, and overCanvas() turns canvas points into these, while the listener singleton
// holds the copy being dragged. SetUp() shows both windows before any points are mapped and makes
// the frame the editor's working one. TearDown() takes the frame back from the editor before the
// window that owns it is destroyed.
class LibraryDropTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Prompter::install(std::make_unique<ScriptedPrompter>(std::make_shared<ScriptedPrompter::Log>()));
        top = std::make_unique<QWidget>();
        top->resize(500, 400);
        auto *layout = new QVBoxLayout(top.get());
        layout->setContentsMargins(0, 0, 0, 0);
        auto presentation = std::make_shared<PresentationModel>(std::make_shared<SlideModel>(QSize(400, 300)));
        // Owned by the top window through Qt's parent relation, so the raw pointer becomes invalid
        // once top is reset.
        frame = new CanvasInternalFrame(presentation, top.get());
        layout->addWidget(frame);
        top->show();
        // Mapping between the two windows goes through screen positions, so each has to be exposed
        // first.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(top.get()));
        editor().setWorkingCanvasFrame(frame);

        library = std::make_unique<QWidget>();
        library->move(600, 50);
        library->resize(60, 60);
        source = rectangle(0, 0, 40, 20);
        display = new XObjDisplay(source, library.get());
        library->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(library.get()));
    }
    void TearDown() override
    {
        editor().setWorkingCanvasFrame(nullptr);
        library.reset();
        top.reset();
        Prompter::install(nullptr);
    }

    CanvasEditor &editor() { return *CanvasEditor::getInstance(); }
    CanvasPanel &canvas() { return *frame->getCanvas(); }
    UndoManager &manager() { return *frame->getUndoManager(); }
    XComponentList &objects() { return canvas().getObjectList(); }
    XObjLibMouseListener &listener() { return *XObjLibMouseListener::getInstance(); }

    // The mouse as the grab delivers it: every point in the button's pixels.
    void press(const QPoint &at = QPoint(14, 14)) { QTest::mousePress(display, Qt::LeftButton, {}, at); }
    // Built by hand to state that the left button is held: a move changes no button, hence
    // NoButton, but lists the left one as down. It goes straight to the button even when the point
    // lies far outside it.
    void dragTo(const QPoint &at)
    {
        QMouseEvent move(QEvent::MouseMove, QPointF(at), QPointF(display->mapToGlobal(at)), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(display, &move);
    }
    void release(const QPoint &at) { QTest::mouseRelease(display, Qt::LeftButton, {}, at); }
    // The button point over the canvas pixel: pixel distances stay.
    QPoint overCanvas(const QPoint &canvasPixel)
    {
        // Goes through screen coordinates because the widgets are in different windows; negative
        // results are normal.
        return display->mapFromGlobal(canvas().mapToGlobal(canvasPixel));
    }
    // Drops the element with its press point over the canvas pixel.
    void dropAt(const QPoint &canvasPixel)
    {
        press();
        // Stops three pixels short first, so the drag arrives in two moves and their steps have to
        // add up to the full distance.
        dragTo(overCanvas(canvasPixel) - QPoint(3, 3));
        dragTo(overCanvas(canvasPixel));
        release(overCanvas(canvasPixel));
    }

    ApplicationOwner owner;
    std::unique_ptr<QWidget> top;
    CanvasInternalFrame *frame = nullptr;
    std::unique_ptr<QWidget> library;
    XComponentPtr source;
    XObjDisplay *display = nullptr;
};

} // namespace

TEST_F(LibraryDropTest, ADropAddsACopyThatUndoTakesBack)
{
    // The source is locked to show that the copy comes out unlocked while the source keeps its
    // lock.
    source->setLocked(true);
    const qsizetype before = objects().size();
    dropAt(QPoint(100, 80));
    ASSERT_EQ(objects().size(), before + 1);
    const XComponentPtr added = objects().last();
    EXPECT_NE(added, source);
    EXPECT_FALSE(added->isLocked());
    EXPECT_TRUE(source->isLocked());
    EXPECT_EQ(added->getDepth(), canvas().getActiveLayer());
    // Placed at the button, half its size back, then moved by the drag: the
    // release point less the press point, the view offset and the halves.
    const QRectF bounds = added->getBounds2D();
    const QPoint offset = canvas().getOriginOffset();
    // The 14 is the press point within the button. With a zero offset and bounds of 40 by 20, the
    // corner would be at 100 - 14 - 20 = 66 and 80 - 14 - 10 = 56. The halves are cut to whole
    // numbers.
    EXPECT_EQ(bounds.topLeft(), QPointF(100 - 14 - offset.x() - int(bounds.width() / 2),
                                        80 - 14 - offset.y() - int(bounds.height() / 2)));
    EXPECT_EQ(source->getBounds2D().topLeft(), QPointF(0, 0));
    ASSERT_FALSE(manager().getUndoList().isEmpty());
    EXPECT_EQ(manager().getUndoList().last()->getPresentationName(), QStringLiteral("Library Element"));
    XCollectionPanel *palette = XCollectionPanel::getInstance();
    // A drop leaves the palette on the edit tool.
    EXPECT_EQ(palette->getToolKey(palette->getCurrentButton()), QStringLiteral("EditTool"));
    EXPECT_EQ(canvas().getOverlay().transientItemCount(), 0);
    EXPECT_EQ(listener().getDragObject(), nullptr);

    editor().undoLastEdit();
    EXPECT_EQ(objects().size(), before);
    editor().redoLastEdit();
    ASSERT_EQ(objects().size(), before + 1);
    // Redo brings back the very same object, not another copy.
    EXPECT_EQ(objects().last(), added);

    dropAt(QPoint(150, 120));
    ASSERT_EQ(objects().size(), before + 2);
    // Each drop needs an id of its own, different from the source's and from earlier copies'.
    EXPECT_NE(objects().last()->getId(), added->getId());
    EXPECT_NE(objects().last()->getId(), source->getId());
}

TEST_F(LibraryDropTest, ADropWhollyOffThePageAddsNothing)
{
    const qsizetype before = objects().size();
    const qsizetype records = manager().getUndoList().size();
    press();
    dragTo(overCanvas(QPoint(100, 80)));
    EXPECT_TRUE(listener().isOutlineShown());
    EXPECT_EQ(canvas().getOverlay().transientItemCount(), 1);
    // Far left of the page.
    dragTo(overCanvas(QPoint(-300, 80)));
    // Still one item: the outline follows the mouse off the page and is neither dropped nor
    // doubled.
    EXPECT_EQ(canvas().getOverlay().transientItemCount(), 1);
    release(overCanvas(QPoint(-300, 80)));
    EXPECT_EQ(objects().size(), before);
    // A drop that adds nothing must leave no undo step either.
    EXPECT_EQ(manager().getUndoList().size(), records);
    EXPECT_EQ(canvas().getOverlay().transientItemCount(), 0);
    EXPECT_EQ(listener().getDragObject(), nullptr);
    EXPECT_FALSE(listener().isOutlineShown());
}

TEST_F(LibraryDropTest, DragsMoveByPixelsOverTheZoom)
{
    frame->setZoom(2.0f);
    press(QPoint(10, 10));
    ASSERT_NE(listener().getDragObject(), nullptr);
    // Read after the press, because pressing is what creates and places the copy.
    const QPointF start = listener().getDragObject()->getBounds2D().topLeft();
    dragTo(QPoint(20, 10));
    // Ten pixels at zoom 2 are five document units.
    EXPECT_EQ(listener().getDragObject()->getBounds2D().topLeft(), start + QPointF(5, 0));
    dragTo(QPoint(20, 30));
    // Measured from the start: the second move adds 20 / 2 = 10 downward and leaves the 5 across
    // unchanged.
    EXPECT_EQ(listener().getDragObject()->getBounds2D().topLeft(), start + QPointF(5, 10));
    release(QPoint(20, 30));
}

TEST_F(LibraryDropTest, WithoutADocumentWindowNothingHappens)
{
    editor().setWorkingCanvasFrame(nullptr);
    press();
    // Without a working frame a press makes no copy, so the move and release after it have nothing
    // to act on.
    EXPECT_EQ(listener().getDragObject(), nullptr);
    dragTo(QPoint(40, 40));
    release(QPoint(40, 40));
    EXPECT_EQ(listener().getDragObject(), nullptr);

    // The window gone between press and release: the copy stays held, and
    // the next press replaces it.
    editor().setWorkingCanvasFrame(frame);
    const qsizetype before = objects().size();
    press();
    dragTo(overCanvas(QPoint(100, 80)));
    // This pointer also keeps the old copy alive, so the comparison after the next press cannot be
    // fooled by a reused address.
    const XComponentPtr held = listener().getDragObject();
    ASSERT_NE(held, nullptr);
    editor().setWorkingCanvasFrame(nullptr);
    release(overCanvas(QPoint(100, 80)));
    EXPECT_EQ(listener().getDragObject(), held);
    EXPECT_TRUE(listener().isOutlineShown());
    editor().setWorkingCanvasFrame(frame);
    press();
    EXPECT_NE(listener().getDragObject(), held);
    // The new press has not been dragged yet, so the old outline must be gone and no new one
    // shown.
    EXPECT_FALSE(listener().isOutlineShown());
    release(QPoint(14, 14));
    // Neither the abandoned drag nor the release over the button itself adds an object.
    EXPECT_EQ(objects().size(), before);
    EXPECT_EQ(canvas().getOverlay().transientItemCount(), 0);
}

TEST(LibraryDropCoordinates, RoundHalvesUpOnTheSinglePrecisionQuotient)
{
    struct Case
    {
        QPointF pixel;
        double zoom;
        QPoint offset;
        QPoint expected;
    };
    // The pixel is divided by the zoom and rounded, and the offset subtracted: -5 / 2 = -2.5
    // rounds to -2, and less an offset of -10 that gives 8. The thirds cover values that are not
    // halves, such as -2 / 3, which goes to -1.
    const QList<Case> cases{
        {{-5, -5}, 2.0, {0, 0}, {-2, -2}}, // -2.5 goes up, not away from zero
        {{5, 7}, 2.0, {0, 0}, {3, 4}},
        {{-5, 3}, 2.0, {-10, 4}, {8, -2}},
        {{10, 10}, 1.0, {3, -4}, {7, 14}},
        {{1, 1}, 3.0, {0, 0}, {0, 0}},
        {{2, -2}, 3.0, {0, 0}, {1, -1}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.pixel.x() << "," << c.pixel.y() << " at " << c.zoom);
        EXPECT_EQ(XObjLibMouseListener::toDocument(c.pixel, c.zoom, c.offset), c.expected);
    }
}
