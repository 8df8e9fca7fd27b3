/*
 * Checks what drawing tools get from DrawAction: recording edits, replacing elements, drawing
 * handles and letting go of a closed canvas. The fixture activates a RecordingTool on a real
 * canvas with its own undo manager, and the tests call the tool and then look at the page, the
 * undo lists and the notified observers. Recording pushes an edit and notifies, while replacing
 * only hands back a record for the caller to push or undo.
 */
#include "ToolTestSupport.h"

#include "action/configurer/ToolEditorRegistry.h"
#include "gui/ApplicationOwner.h"
#include "gui/CanvasPanel.h"
#include "page/StateObserver.h"
#include "xcomponent/XShape.h"
#include "xundo/UndoAtomChangeListener.h"
#include "xundo/UndoAtomOrder.h"
#include "xundo/UndoAtomSingleExchange.h"
#include "xundo/UndoManager.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// A record that does nothing.
class PlainAtom : public UndoAtom
{
public:
    explicit PlainAtom(int number) : number(number) {}
    void undo() override {}
    void redo() override {}
    void dispose() override {}
    bool refersTo(const UndoObserver *) override { return false; }
    void setPresentationName(const QString &) override {}
    std::shared_ptr<UndoObserver> getObserver() const override { return nullptr; }
    QString getPresentationName() const override { return QString(); }

    // Tells the records apart, so a test can see which of them are still in the list.
    int number;
};

class LoggingListener : public UndoAtomChangeListener
{
public:
    // The log is held by reference, so several listeners write into one list and its order is the
    // order of the calls.
    LoggingListener(QString name, QStringList &log) : m_name(std::move(name)), m_log(log) {}
    void undoAtomChanged(UndoManager &) override { m_log << m_name; }

private:
    QString m_name;
    QStringList &m_log;
};

// Counts the notifications and keeps the canvas passed with the last one.
class CountingObserver : public StateObserver
{
public:
    void update(StateObservable &, PageCanvas *argument) override
    {
        ++updates;
        lastArgument = argument;
    }
    int updates = 0;
    PageCanvas *lastArgument = nullptr;
};

// A tool activated on a canvas of 500 x 400 with a page of 400 x 300.
class DrawActionTest : public ::testing::Test
{
protected:
    // The tool is declared last and so destroyed first, while the canvas and the undo manager it
    // was activated with still exist.
    DrawActionTest()
    {
        canvas->resize(500, 400);
        tool.activate(canvas.get(), &undoManager);
    }

    ApplicationOwner owner;
    SlideModelPtr page = std::make_shared<SlideModel>(QSize(400, 300));
    std::unique_ptr<CanvasPanel> canvas = std::make_unique<CanvasPanel>(page);
    UndoManager undoManager;
    RecordingTool tool{QStringLiteral("RectangleTool")};
};

} // namespace

TEST_F(DrawActionTest, RecordingKeepsTheLastThirtyEditsAndTellsEveryone)
{
    QStringList log;
    auto first = std::make_shared<LoggingListener>(QStringLiteral("first"), log);
    auto second = std::make_shared<LoggingListener>(QStringLiteral("second"), log);
    undoManager.addUndoAtomChangeListener(first);
    undoManager.addUndoAtomChangeListener(second);
    auto observer = std::make_shared<CountingObserver>();
    canvas->getNotifier().addObserver(observer);
    // Something to redo, so that the test can see the first recorded edit clear it.
    undoManager.getRedoList().append(std::make_shared<PlainAtom>(-1));

    // One more than the list holds: after 31 edits the oldest, number 0, has dropped out and 1 to
    // 30 remain.
    for (int i = 0; i < 31; ++i) {
        log.clear();
        tool.recordEdit(std::make_shared<PlainAtom>(i));
        // Both listeners are told once per edit, in the order they were added.
        EXPECT_EQ(log, (QStringList{QStringLiteral("first"), QStringLiteral("second")}));
        EXPECT_EQ(observer->updates, i + 1);
    }
    const QList<UndoAtomPtr> &undoList = undoManager.getUndoList();
    ASSERT_EQ(undoList.size(), 30);
    EXPECT_EQ(static_cast<PlainAtom &>(*undoList.first()).number, 1);
    EXPECT_EQ(static_cast<PlainAtom &>(*undoList.last()).number, 30);
    EXPECT_TRUE(undoManager.getRedoList().isEmpty());
    EXPECT_EQ(observer->lastArgument, canvas.get());
    // The changed mark is cleared once the observers have been told.
    EXPECT_FALSE(canvas->getNotifier().hasChanged());

    // A missing record changes nothing and tells nobody.
    log.clear();
    tool.recordEdit(nullptr);
    EXPECT_TRUE(log.isEmpty());
    EXPECT_EQ(observer->updates, 31);
}

TEST_F(DrawActionTest, ReplacingByOneKeepsTheIndex)
{
    const auto a = makeBox(10, 10, 20, 20);
    const auto b = makeBox(40, 10, 20, 20);
    const auto c = makeBox(70, 10, 20, 20);
    canvas->addObjects({a, b, c});
    const auto replacement = makeBox(40, 40, 20, 20);

    const UndoAtomPtr record = tool.replaceObject(b, {replacement});
    ASSERT_NE(record, nullptr);
    // One replacement for one element gives an order record, and the new element takes index 1
    // from the old one. Several replacements give an exchange record, as the next test shows.
    EXPECT_NE(dynamic_cast<UndoAtomOrder *>(record.get()), nullptr);
    EXPECT_EQ(record->getPresentationName(), QStringLiteral("Edit XML"));
    EXPECT_EQ(page->getElements(), (XComponentList{a, replacement, c}));
    // Not pushed.
    EXPECT_TRUE(undoManager.getUndoList().isEmpty());

    record->undo();
    EXPECT_EQ(page->getElements(), (XComponentList{a, b, c}));
}

TEST_F(DrawActionTest, ReplacingBySeveralPutsThemAtTheOldPlace)
{
    const auto a = makeBox(10, 10, 20, 20);
    const auto b = makeBox(40, 10, 20, 20);
    const auto c = makeBox(70, 10, 20, 20);
    canvas->addObjects({a, b, c});
    const auto r1 = makeBox(40, 40, 20, 20);
    const auto r2 = makeBox(40, 70, 20, 20);

    const UndoAtomPtr record = tool.replaceObject(b, {r1, r2});
    ASSERT_NE(record, nullptr);
    EXPECT_NE(dynamic_cast<UndoAtomSingleExchange *>(record.get()), nullptr);
    EXPECT_EQ(record->getPresentationName(), QStringLiteral("Edit XML"));
    // Both replacements stand in their given order where b was, and c moves from index 2 to 3.
    EXPECT_EQ(page->getElements(), (XComponentList{a, r1, r2, c}));
    EXPECT_EQ(canvas->getPaintList().size(), 4);

    record->undo();
    EXPECT_EQ(page->getElements().size(), 3);
    EXPECT_TRUE(canvas->containsObject(b));
    EXPECT_FALSE(canvas->containsObject(r1));
    EXPECT_FALSE(canvas->containsObject(r2));
}

TEST_F(DrawActionTest, NothingToReplaceChangesNothing)
{
    const auto a = makeBox(10, 10, 20, 20);
    const auto b = makeBox(40, 10, 20, 20);
    canvas->addObjects({a, b});
    const auto stranger = makeBox(0, 0, 5, 5);
    const auto replacement = makeBox(40, 40, 20, 20);
    // Added after the two boxes, so their insertion does not count and the final zero covers the
    // refused replacements alone.
    auto observer = std::make_shared<CountingObserver>();
    canvas->getNotifier().addObserver(observer);

    const struct
    {
        const char *name;
        XComponentPtr oldElement;
        XComponentList replacements;
    } cases[] = {
        {"empty list", a, {}},
        {"no old element", nullptr, {replacement}},
        {"not on the page, one", stranger, {replacement}},
        {"not on the page, several", stranger, {replacement, makeBox(1, 1, 2, 2)}},
    };
    // Each refused call gives a null record and leaves the page as it was, so the cases can share
    // one canvas.
    for (const auto &c : cases) {
        EXPECT_EQ(tool.replaceObject(c.oldElement, c.replacements), nullptr) << c.name;
        EXPECT_EQ(page->getElements(), (XComponentList{a, b})) << c.name;
    }
    EXPECT_EQ(observer->updates, 0);
}

TEST_F(DrawActionTest, ADrawnHandleIsGoneWhenDrawnAgain)
{
    const QImage before = grabCanvas(*canvas);
    // The handle is a square of 6 pixels centred on the point: 100 - 3 and 50 - 3 give the corner
    // at 97, 47, and 6 * 6 gives the 36 pixels expected below.
    DrawAction::drawHandle(100, 50, canvas->getViewGraphics());
    const QImage shown = grabCanvas(*canvas);
    int red = 0;
    int changed = 0;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            if (shown.pixel(x, y) != before.pixel(x, y)) {
                ++changed;
                EXPECT_TRUE(QRect(97, 47, 6, 6).contains(x, y)) << x << ", " << y;
            }
            // The mask drops the alpha byte, so only the colour is compared.
            if (QRect(97, 47, 6, 6).contains(x, y) && (shown.pixel(x, y) & 0xffffffu) == 0xff0000u)
                ++red;
        }
    }
    EXPECT_EQ(red, 36);
    EXPECT_EQ(changed, 36);

    // Drawing at the same place again takes the handle away, so a caller must repeat the same
    // point to erase it.
    DrawAction::drawHandle(100, 50, canvas->getViewGraphics());
    EXPECT_EQ(grabCanvas(*canvas), before);
}

TEST_F(DrawActionTest, AToolForgetsAClosedWindowsCanvas)
{
    tool.recordEdit(std::make_shared<PlainAtom>(1));
    ASSERT_EQ(undoManager.getUndoList().size(), 1);
    // Destroys the canvas while the tool is still active on it. The tool must then answer null for
    // the undo manager too, although that object lives on.
    canvas.reset();
    EXPECT_EQ(tool.getCanvas(), nullptr);
    EXPECT_EQ(tool.getUndoManager(), nullptr);
    EXPECT_EQ(tool.getCurrentPage(), nullptr);
    // Without a canvas the edit is dropped, so the list still holds only the first record.
    tool.recordEdit(std::make_shared<PlainAtom>(2));
    EXPECT_EQ(tool.replaceObject(makeBox(0, 0, 1, 1), {makeBox(0, 0, 2, 2)}), nullptr);
    EXPECT_EQ(undoManager.getUndoList().size(), 1);
}

TEST_F(DrawActionTest, DefaultsEndInTheReset)
{
    // Removes whatever activating the tool has logged, so that only the three calls below count.
    tool.log.clear();
    tool.cancelAction();
    tool.finishAction();
    tool.pageSwitched();
    EXPECT_EQ(tool.log, (QStringList{QStringLiteral("reset"), QStringLiteral("reset"), QStringLiteral("reset")}));
    // A static flag shared by all tools; a test that changes it has to put it back, or this check
    // depends on the order of the tests.
    EXPECT_TRUE(DrawAction::autoEditMode);
    EXPECT_FALSE(tool.isConstraintActive());
}
