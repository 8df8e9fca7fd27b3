// Canvas mouse events through real events on a shown canvas: conversion to
// page coordinates with guides and grid, the Qt events turned into the
// classic ones, and the dispatch to the canvas listeners.
#include "DocWindowTestSupport.h"

#include "page/GuideLineSet.h"

#include <QApplication>
#include <QTest>

#include <stdexcept>

namespace {

class CanvasEventTest : public DocWindowTest
{
protected:
    // The recorder notes one letter for an event: p press, r release, c click, m move, d drag, e
    // enter and x exit. The tests compare whole strings of these, so what the first move causes is
    // cleared away at the end.
    void SetUp() override
    {
        openWindow(QSize(612, 792));
        recorder = std::make_shared<RecordingListener>();
        listen(recorder);
        // The pointer starts on the canvas.
        QTest::mouseMove(&canvas(), QPoint(1, 1));
        recorder->events.clear();
    }

    // The canvas keeps its listeners weakly, so this pointer is what keeps the recorder alive
    // during a test.
    std::shared_ptr<RecordingListener> recorder;
};

// One row of the conversion table. The pixel is a position on the canvas widget, the expected
// point is in page units, and the remaining fields are canvas settings made before the move.
struct ConversionCase
{
    const char *name;
    float zoom;
    QPoint offset;
    bool snapToGuides;
    bool snapToGrid;
    int gridSize;
    QList<int> verticalGuides;
    QList<int> horizontalGuides;
    QPointF pixel;
    QPointF expected;
};

TEST_F(CanvasEventTest, PixelsBecomePageCoordinatesSnappedToGuidesAndGrid)
{
    const ConversionCase cases[] = {
        {"zoom 2", 2.0f, {}, true, false, 12, {}, {}, {101, 40}, {50.5, 20.0}},
        {"guide catches from below", 1.0f, {}, true, false, 12, {100}, {}, {96.91, 7}, {100, 7}},
        {"guide catches from above", 1.0f, {}, true, false, 12, {100}, {}, {103.09, 7}, {100, 7}},
        {"too far below", 1.0f, {}, true, false, 12, {100}, {}, {96.8, 7}, {96.8f, 7}},
        {"too far above", 1.0f, {}, true, false, 12, {100}, {}, {103.2, 7}, {103.2f, 7}},
        {"first guide in list order", 1.0f, {}, true, false, 12, {104, 100}, {}, {102, 7}, {104, 7}},
        {"horizontal guide", 1.0f, {}, true, false, 12, {}, {50}, {7, 52.5}, {7, 50}},
        {"guide wins over grid", 1.0f, {}, true, true, 12, {100}, {}, {101, 57}, {100, 60}},
        {"grid rounds down", 1.0f, {}, false, true, 12, {}, {}, {17.9, 0}, {12, 0}},
        {"grid rounds half up", 1.0f, {}, false, true, 12, {}, {}, {18.0, 0}, {24, 0}},
        {"grid ignores guides when they are off", 1.0f, {}, false, true, 12, {100}, {}, {101, 0}, {96, 0}},
        {"grid on a negative half", 1.0f, {30, 0}, false, true, 12, {}, {}, {12, 0}, {-12, 0}},
        {"offset", 1.0f, {30, 0}, true, false, 12, {}, {}, {100, 5}, {70, 5}},
        {"offset and zoom", 2.0f, {10, 20}, true, false, 12, {}, {}, {100, 100}, {40, 30}},
    };
    for (const ConversionCase &c : cases) {
        SCOPED_TRACE(c.name);
        CanvasPanel &panel = canvas();
        // The rows share one canvas, so each row makes every setting again, the cleared offset and
        // the empty guide lists included. A setting left out here would leak from the row before.
        panel.setZoom(c.zoom);
        if (c.offset.isNull())
            panel.clearViewOffset();
        else
            panel.setViewOffset(c.offset.x(), c.offset.y());
        panel.setSnapToGuides(c.snapToGuides);
        panel.setSnapToGrid(c.snapToGrid);
        panel.setGridSize(c.gridSize);
        const SlideModelPtr &page = panel.getPage();
        page->setXGuides(std::make_shared<GuideLineSet>(int(c.verticalGuides.size()), c.verticalGuides, true));
        page->setYGuides(std::make_shared<GuideLineSet>(int(c.horizontalGuides.size()), c.horizontalGuides, false));

        recorder->events.clear();
        // Sent directly instead of through QTest::mouseMove, which takes whole pixels, while rows
        // such as 96.91 need fractions.
        sendMouse(&panel, QEvent::MouseMove, c.pixel, Qt::NoButton, Qt::NoButton);
        // Stops the test unless there was exactly one plain move, so that last() has an event to
        // give.
        ASSERT_EQ(recorder->kinds(), QStringLiteral("m"));
        EXPECT_FLOAT_EQ(recorder->last().getCanvasX(), float(c.expected.x()));
        EXPECT_FLOAT_EQ(recorder->last().getCanvasY(), float(c.expected.y()));
        EXPECT_FALSE(recorder->last().isPopupTrigger());
        EXPECT_EQ(recorder->last().getSource(), &panel);
    }
}

TEST_F(CanvasEventTest, PressAtZoomTwoGivesHalfUnitsAndRoundedIntegers)
{
    canvas().setZoom(2.0f);
    QTest::mousePress(&canvas(), Qt::LeftButton, Qt::NoModifier, QPoint(101, 40));
    ASSERT_EQ(recorder->kinds(), QStringLiteral("p"));
    const CMouseEvent &press = recorder->last();
    EXPECT_FLOAT_EQ(press.getCanvasX(), 50.5f);
    EXPECT_FLOAT_EQ(press.getCanvasY(), 20.0f);
    // The integer point rounds the half up, 50.5 to 51, while the float coordinates keep it.
    EXPECT_EQ(press.getPoint(), QPoint(51, 20));
    EXPECT_FALSE(press.isPopupTrigger());
    // Ends the press, so that no button stays down when the test is over.
    QTest::mouseRelease(&canvas(), Qt::LeftButton, Qt::NoModifier, QPoint(101, 40));
}

TEST_F(CanvasEventTest, ClickFollowsAReleaseWhereThePressWas)
{
    QTest::mouseClick(&canvas(), Qt::LeftButton, Qt::NoModifier, QPoint(30, 40));
    // The click comes after the release, and the release and the click still carry the button and
    // its mask although the button is up by then.
    ASSERT_EQ(recorder->kinds(), QStringLiteral("prc"));
    for (const CMouseEvent &event : std::as_const(recorder->events)) {
        EXPECT_EQ(event.getClickCount(), 1);
        EXPECT_EQ(event.getModifiers(), CMouseEvent::BUTTON1_MASK);
        EXPECT_EQ(event.getButton(), CMouseEvent::BUTTON1);
        EXPECT_EQ(event.getPoint(), QPoint(30, 40));
    }

    recorder->events.clear();
    QTest::mouseDClick(&canvas(), Qt::LeftButton, Qt::NoModifier, QPoint(30, 40));
    QTest::mouseRelease(&canvas(), Qt::LeftButton, Qt::NoModifier, QPoint(30, 40));
    // The double click together with the release after it is heard as one more press, release and
    // click, now with a count of 2. A double click event without a press before it must therefore
    // stand in for the press.
    ASSERT_EQ(recorder->kinds(), QStringLiteral("prc"));
    for (const CMouseEvent &event : std::as_const(recorder->events)) {
        EXPECT_EQ(event.getClickCount(), 2);
        // Only the button's bit is compared here, so further bits would not fail the test.
        EXPECT_EQ(event.getModifiers() & CMouseEvent::BUTTON1_MASK, CMouseEvent::BUTTON1_MASK);
    }
}

TEST_F(CanvasEventTest, DoubleClickAfterItsOwnPressGivesNoSecondPress)
{
    // The platform may deliver the second press and then the double click.
    sendMouse(&canvas(), QEvent::MouseButtonPress, {5, 5}, Qt::LeftButton, Qt::LeftButton);
    sendMouse(&canvas(), QEvent::MouseButtonRelease, {5, 5}, Qt::LeftButton, Qt::NoButton);
    sendMouse(&canvas(), QEvent::MouseButtonPress, {5, 5}, Qt::LeftButton, Qt::LeftButton);
    sendMouse(&canvas(), QEvent::MouseButtonDblClick, {5, 5}, Qt::LeftButton, Qt::LeftButton);
    sendMouse(&canvas(), QEvent::MouseButtonRelease, {5, 5}, Qt::LeftButton, Qt::NoButton);
    // The double click event adds nothing, as its press has been reported already, but it raises
    // the count for the release and the click that follow. The second press, at index 3, was
    // reported before the double click arrived, and its count is not checked.
    ASSERT_EQ(recorder->kinds(), QStringLiteral("prcprc"));
    EXPECT_EQ(recorder->events.at(4).getClickCount(), 2);
    EXPECT_EQ(recorder->events.at(5).getClickCount(), 2);
}

TEST_F(CanvasEventTest, MovesWithAButtonDownAreDragsAndNoClickFollows)
{
    QTest::mousePress(&canvas(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    QTest::mouseMove(&canvas(), QPoint(30, 25));
    // Back on the point of the press, so the place of the release alone would allow a click. The
    // drag in between is what rules it out.
    QTest::mouseMove(&canvas(), QPoint(20, 20));
    QTest::mouseRelease(&canvas(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    // With the button up again a move is a plain move and has no mask.
    QTest::mouseMove(&canvas(), QPoint(40, 40));
    ASSERT_EQ(recorder->kinds(), QStringLiteral("pddrm"));
    EXPECT_EQ(recorder->events.at(1).getModifiers(), CMouseEvent::BUTTON1_MASK);
    EXPECT_EQ(recorder->events.at(1).getPoint(), QPoint(30, 25));
    EXPECT_EQ(recorder->events.at(3).getModifiers(), CMouseEvent::BUTTON1_MASK) << "a release keeps its button";
    EXPECT_EQ(recorder->events.at(4).getModifiers(), 0);

    recorder->events.clear();
    QTest::mousePress(&canvas(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    // Two pixels off with no move event in between, so here the differing position alone prevents
    // the click.
    QTest::mouseRelease(&canvas(), Qt::LeftButton, Qt::NoModifier, QPoint(22, 20));
    EXPECT_EQ(recorder->kinds(), QStringLiteral("pr")) << "released elsewhere";
}

TEST_F(CanvasEventTest, MasksOfOtherButtonsAndKeys)
{
    struct Case
    {
        Qt::MouseButton button;
        Qt::KeyboardModifiers keys;
        int mask;
        int number;
    };
    // Note the numbering: the right button is number 3 and the middle one number 2. Keys are added
    // to the button's bit, and the masks are compared as a whole, so a stray bit would fail.
    const Case cases[] = {
        {Qt::RightButton, Qt::NoModifier, CMouseEvent::BUTTON3_MASK, CMouseEvent::BUTTON3},
        {Qt::MiddleButton, Qt::NoModifier, CMouseEvent::BUTTON2_MASK, CMouseEvent::BUTTON2},
        {Qt::LeftButton, Qt::ShiftModifier, CMouseEvent::BUTTON1_MASK | CMouseEvent::SHIFT_MASK, CMouseEvent::BUTTON1},
        {Qt::LeftButton, Qt::ControlModifier, CMouseEvent::BUTTON1_MASK | CMouseEvent::CTRL_MASK, CMouseEvent::BUTTON1},
    };
    for (const Case &c : cases) {
        recorder->events.clear();
        QTest::mouseClick(&canvas(), c.button, c.keys, QPoint(50, 50));
        ASSERT_EQ(recorder->kinds(), QStringLiteral("prc"));
        for (const CMouseEvent &event : std::as_const(recorder->events)) {
            EXPECT_EQ(event.getModifiers(), c.mask);
            EXPECT_EQ(event.getButton(), c.number);
        }
    }
}

TEST_F(CanvasEventTest, EnteringAndLeavingTheCanvas)
{
    // Qt's own tracking of the widget under the pointer carries over from
    // earlier tests, so the enter and leave events are sent here directly.
    auto enter = [this](const QPointF &position) {
        // The event wants the same point three times: in the canvas, in its window and on the
        // screen.
        QEnterEvent event(position, canvas().mapTo(canvas().window(), position), canvas().mapToGlobal(position));
        QApplication::sendEvent(&canvas(), &event);
    };
    auto leave = [this] {
        QEvent event(QEvent::Leave);
        QApplication::sendEvent(&canvas(), &event);
    };
    // SetUp has put the pointer on the canvas, so a leave is sent first to start from outside.
    // Whatever it causes is cleared before the part that counts.
    leave();
    recorder->events.clear();
    enter(QPointF(50, 60));
    enter(QPointF(51, 60));
    QTest::mouseMove(&canvas(), QPoint(52, 61));
    leave();
    // A second leave in a row is dropped as well: the expected string has a single x.
    leave();
    EXPECT_EQ(recorder->kinds(), QStringLiteral("emx")) << "an enter repeated without a leave is dropped";
    EXPECT_EQ(recorder->events.at(0).getPoint(), QPoint(50, 60));
    EXPECT_EQ(recorder->events.at(0).getClickCount(), 0);
}

TEST_F(CanvasEventTest, ListenersAreKeptOnceAndWeakly)
{
    auto other = std::make_shared<RecordingListener>();
    // SetUp has registered the recorder already. Adding it again must not count, so there are two
    // listeners and not three.
    listen(recorder);
    listen(other);
    EXPECT_EQ(canvas().countCanvasMouseListeners(), 2);
    EXPECT_EQ(canvas().countCanvasMouseMotionListeners(), 2);

    QTest::mouseClick(&canvas(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    // Each event was heard once, which a doubled registration would have turned into two.
    EXPECT_EQ(recorder->kinds(), QStringLiteral("prc"));

    // Dropping the last owner is enough for the count to fall, without a call to remove the
    // listener.
    other.reset();
    EXPECT_EQ(canvas().countCanvasMouseListeners(), 1);
    // Button listeners and motion listeners are separate lists. Leaving the motion list silences
    // the move below, while the recorder stays in the other list until that is cleared.
    canvas().removeCanvasMouseMotionListener(recorder.get());
    QTest::mouseMove(&canvas(), QPoint(9, 9));
    EXPECT_EQ(recorder->kinds(), QStringLiteral("prc")) << "no longer a motion listener";
    canvas().clearCanvasMouseListeners();
    EXPECT_FALSE(canvas().hasCanvasMouseListener(recorder.get()));
}

TEST_F(CanvasEventTest, ListenerLeavingDuringDispatchDoesNotStopTheNext)
{
    auto leaving = std::make_shared<RecordingListener>();
    auto next = std::make_shared<RecordingListener>();
    canvas().clearCanvasMouseListeners();
    canvas().addCanvasMouseListener(leaving);
    canvas().addCanvasMouseListener(next);
    // Runs in the middle of the dispatch. The pointer is captured by reference because the
    // function is stored in the listener itself: a copied shared pointer would make the listener
    // own itself and never be freed.
    leaving->react = [this, &leaving](const CMouseEvent &) { canvas().removeCanvasMouseListener(leaving.get()); };

    QTest::mouseClick(&canvas(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_EQ(leaving->kinds(), QStringLiteral("p"));
    // The listener that leaves hears the press during which it left and nothing after it. The next
    // one must not be skipped when the list shrinks under the dispatch.
    EXPECT_EQ(next->kinds(), QStringLiteral("prc"));

    // One that removes the listener after it: that one is not told.
    auto remover = std::make_shared<RecordingListener>();
    auto removed = std::make_shared<RecordingListener>();
    canvas().clearCanvasMouseListeners();
    canvas().addCanvasMouseListener(remover);
    // The order of adding matters: the remover is told first, so its neighbour is already out of
    // the list when the first press would reach it.
    canvas().addCanvasMouseListener(removed);
    remover->react = [this, &removed](const CMouseEvent &) { canvas().removeCanvasMouseListener(removed.get()); };
    QTest::mouseClick(&canvas(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_EQ(remover->kinds(), QStringLiteral("prc"));
    EXPECT_EQ(removed->kinds(), QString());
}

TEST_F(CanvasEventTest, ThrowingListenerDoesNotEscapeTheEventHandler)
{
    auto thrower = std::make_shared<RecordingListener>();
    auto next = std::make_shared<RecordingListener>();
    // Takes the recorder from SetUp out of both lists, so that the thrower comes first and the
    // next listener directly after it.
    canvas().clearCanvasMouseListeners();
    canvas().clearCanvasMouseMotionListeners();
    canvas().addCanvasMouseListener(thrower);
    canvas().addCanvasMouseListener(next);
    canvas().addCanvasMouseMotionListener(thrower);
    canvas().addCanvasMouseMotionListener(next);
    thrower->react = [](const CMouseEvent &event) {
        // The press throws a standard exception and the other events throw an int, so a handler
        // that caught only std::exception would let the release, the click and the move through.
        if (event.getKind() == CMouseEvent::Kind::Pressed)
            throw std::runtime_error("tool failed");
        throw 42;
    };
    EXPECT_NO_THROW(QTest::mouseClick(&canvas(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5)));
    EXPECT_NO_THROW(QTest::mouseMove(&canvas(), QPoint(8, 8)));
    // The thrower stays registered after it has thrown, as it goes on to hear the release, the
    // click and the move.
    EXPECT_EQ(thrower->kinds(), QStringLiteral("prcm"));
    // The second listener hears the same events, so a failure in one listener does not end the
    // dispatch for the one after it.
    EXPECT_EQ(next->kinds(), QStringLiteral("prcm"));
}

} // namespace
