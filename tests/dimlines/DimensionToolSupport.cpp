/*
 * Brings up a main window for each test, chooses the dimension line tool by clicking its palette
 * button, and drives the canvas with simulated mouse events. The working canvas is set up and
 * pending events are run before the tool is chosen. Tests give page points, which viewPoint turns
 * into view pixels on the way to the canvas. A failed assertion in chooseTool ends that helper
 * alone, so the test body still runs.
 */
#include "DimensionToolSupport.h"

#include "MouseDrag.h"

#include "action/ActionRegistry.h"
#include "action/AutoScroll.h"
#include "gui/CanvasInternalFrame.h"
#include "gui/CanvasOverlay.h"
#include "gui/CanvasPanel.h"
#include "gui/Test.h"
#include "gui/XCollectionPanel.h"
#include "util/TextEngine.h"
#include "util/TextMetrics.h"
#include "xcomponent/XText.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QTest>

DimensionToolTest::DimensionToolTest()
{
    ::Test::setExitSteps({[] {}, [] {}, [](int) {}});
    frame = new ::Test(true);
    frame->resize(1600, 1200);
    QApplication::setActiveWindow(frame);
    window = frame->getWorkingCanvasFrame();
    window->setZoom(1.0f);
    canvas = window->getCanvas();
    canvas->getPage()->setDimension(QSize(800, 600));
    QCoreApplication::processEvents();
    chooseTool(ActionDrawDimensionLine::key());
    tool = dynamic_cast<ActionDrawDimensionLine *>(ActionRegistry::getTool(ActionDrawDimensionLine::key()));
}

DimensionToolTest::~DimensionToolTest()
{
    // The QPointer reads null if the window is already gone, and the delete then does nothing.
    delete frame.data();
    // deleteLater only posts an event, so the pending deletions are carried out here before the
    // next test starts.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ::Test::resetExitSteps();
}

void DimensionToolTest::chooseTool(const QString &key)
{
    QAbstractButton *button = frame->getToolPalette()->getButton(key);
    ASSERT_NE(button, nullptr) << key.toStdString();
    QTest::mouseClick(button, Qt::LeftButton);
}

namespace {

QPoint viewPoint(const CanvasPanel &canvas, QPoint at)
{
    // QTest takes whole pixels, so the converted position is rounded rather than cut off.
    return QPoint(qRound(AutoScroll::viewX(canvas, float(at.x()))), qRound(AutoScroll::viewY(canvas, float(at.y()))));
}

} // namespace

void DimensionToolTest::click(QPoint at, Qt::MouseButton button)
{
    QTest::mouseClick(canvas, button, Qt::NoModifier, viewPoint(*canvas, at));
}

void DimensionToolTest::press(QPoint at, Qt::MouseButton button)
{
    QTest::mousePress(canvas, button, Qt::NoModifier, viewPoint(*canvas, at));
}

void DimensionToolTest::hover(QPoint at)
{
    mouseHover(canvas, viewPoint(*canvas, at));
}

int DimensionToolTest::overlayItems() const
{
    return canvas->getOverlay().transientItemCount();
}

QList<QLineF> DimensionToolTest::pieces(const GeneralPath &path)
{
    QList<QLineF> result;
    // Takes a move and its line together. A segment left over at the end adds no piece and fails
    // the even count check below.
    for (qsizetype i = 0; i + 1 < path.segmentCount(); i += 2) {
        EXPECT_EQ(path.segmentType(i), GeneralPath::SEG_MOVETO);
        EXPECT_EQ(path.segmentType(i + 1), GeneralPath::SEG_LINETO);
        result.append(QLineF(path.segmentPoints(i).at(0), path.segmentPoints(i + 1).at(0)));
    }
    EXPECT_EQ(path.segmentCount() % 2, 0);
    return result;
}

double DimensionToolTest::lineHeight(const XText &label)
{
    const TextMetrics metrics = TextEngine::lineMetrics(label.getPixelFont());
    return metrics.ascent + metrics.descent;
}
