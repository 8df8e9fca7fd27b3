/*
 * Walks one drawing through the running program: draw a rectangle with the mouse, save it as a
 * document, save a copy as an archive, close, exit, then start again with each file and compare
 * the element read back with the drawn one. The program is worked through clicks, key presses and
 * scripted file choices, while the launcher's quit hook merely writes to the log. The state of the
 * drawn element is taken before the first save and outlives the window it came from. Each start
 * needs the previous program exited, its launcher reset and its pending deletions flushed.
 */
#include "SavingTestSupport.h"

#include "MouseDrag.h"

#include "gui/CanvasEditor.h"
#include "gui/CanvasInternalFrame.h"
#include "gui/CanvasPanel.h"
#include "gui/TarnDrawLauncher.h"
#include "gui/XCollectionPanel.h"
#include "page/SlideModel.h"
#include "paint/PaintAgent.h"
#include "stroke/GenericStroke.h"
#include "xcomponent/XComponent.h"

#include "gui/RecentFileHistory.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QToolButton>
#include <QTest>

namespace {

// What the road compares of the drawn element.
struct ElementState
{
    QString id;
    GeneralPath shape;
    QTransform transform;
    // Shared pointers that may be null, so they are compared through sameObject and not directly.
    PaintAgentPtr fill;
    PaintAgentPtr stroke;
    GenericStrokePtr lineStyle;

    static ElementState of(const XComponentPtr &element)
    {
        // Filled by position, so the order must follow the fields. Fill and stroke have the same
        // type, and swapping them would still compile.
        return {element->getId(),          element->getShape(),       element->getTransform(),
                element->getFillPaint(),   element->getStrokePaint(), element->getLineStyle()};
    }
};

// Compares by value, because an element read from a file holds objects of its own and the pointers
// differ. Null equals only null, and equals is called only when both sides are set.
template <typename T>
bool sameObject(const std::shared_ptr<T> &a, const std::shared_ptr<T> &b)
{
    if (!a || !b)
        return a == b;
    return a->equals(*b);
}

// Expects and does not assert, so one run reports every difference. The id is among them: saving
// and reopening must keep it.
void expectSame(const ElementState &a, const ElementState &b)
{
    EXPECT_EQ(a.id, b.id);
    EXPECT_EQ(a.shape, b.shape);
    EXPECT_EQ(a.transform, b.transform);
    EXPECT_TRUE(sameObject(a.fill, b.fill));
    EXPECT_TRUE(sameObject(a.stroke, b.stroke));
    EXPECT_TRUE(sameObject(a.lineStyle, b.lineStyle));
}

class MainRoadTest : public SavingTest
{
protected:
    // Runs once for each test, not between the starts within one.
    MainRoadTest() { TarnDrawLauncher::resetForTesting(); }

    // Starts as main does.
    std::unique_ptr<TarnDrawLauncher> start(const QStringList &arguments)
    {
        TarnDrawLauncher::Hooks hooks;
        // Records the status in place of ending the process, so an exit can run to its end and the
        // test can start the program again.
        hooks.quit = [this](int status) { exitLog << QStringLiteral("quit %1").arg(status); };
        auto launcher = std::make_unique<TarnDrawLauncher>(arguments, std::move(hooks));
        // Points the fixture at the window of the latest start.
        frame = launcher->getMainFrame();
        return launcher;
    }
};

} // namespace

TEST_F(MainRoadTest, DrawSaveSaveACopyAndOpenBothAgain)
{
    auto launcher = start({});
    ASSERT_NE(frame, nullptr);
    ASSERT_EQ(frame->getCanvasList().size(), 1);
    // Qt delivers shortcuts to the active window, and Ctrl+S below is one.
    QApplication::setActiveWindow(frame);
    CanvasInternalFrame *window = frame->getWorkingCanvasFrame();
    // The drag is given in widget pixels; a fixed zoom keeps the rectangle's size independent of
    // the zoom a window starts with.
    window->setZoom(1.0f);
    QAbstractButton *rectangleButton = frame->getToolPalette()->getButton(QStringLiteral("RectangleTool"));
    ASSERT_NE(rectangleButton, nullptr);
    QTest::mouseClick(rectangleButton, Qt::LeftButton);
    CanvasPanel *canvas = window->getCanvas();
    mouseDrag(canvas, QPoint(100, 100), QPoint(200, 160));
    ASSERT_EQ(canvas->getPage()->getElements().size(), 1);
    const ElementState drawn = ElementState::of(canvas->getPage()->getElements().first());
    CanvasEditor *editor = CanvasEditor::getInstance();
    EXPECT_FALSE(editor->isDocumentSaved());

    // Ctrl+S on a new project asks for the file: a document.
    prompts->files->fileAnswers = {{true, env.work(QStringLiteral("road.zdq")), 0}};
    QTest::keyClick(frame, Qt::Key_S, Qt::ControlModifier);
    // The document gets a folder of its own, named after the file with the dot turned into an
    // underscore: choosing road.zdq writes road_zdq/road.zdq.
    const QString document = env.work(QStringLiteral("road_zdq/road.zdq"));
    ASSERT_TRUE(QFileInfo(document).isFile());
    EXPECT_EQ(frame->windowTitle(), QStringLiteral("Stellarc - road.zdq"));
    EXPECT_TRUE(editor->isDocumentSaved());
    EXPECT_FALSE(editor->getSaveButton()->isEnabled());
    EXPECT_TRUE(RecentFileHistory::getInstance()->getFiles().contains(document));

    // A copy as an archive, in a folder whose name holds a blank.
    QDir().mkpath(env.work(QStringLiteral("my docs")));
    const QString archive = env.work(QStringLiteral("my docs/road.zdqa"));
    prompts->files->fileAnswers = {{true, archive, 1}};
    editor->getSaveCopyItem()->trigger();
    ASSERT_TRUE(QFileInfo(archive).isFile());
    EXPECT_EQ(unzipTest(archive), 0);
    // The window now goes by the copy's name, unlike after a plain export.
    EXPECT_EQ(frame->windowTitle(), QStringLiteral("Stellarc - road.zdqa"));

    // Closing asks nothing: the window is unmodified.
    prompts->records.clear();
    QTest::mouseClick(window->getCloseButton(), Qt::LeftButton);
    flushDeletes();
    EXPECT_TRUE(frame->getCanvasList().isEmpty());
    EXPECT_TRUE(prompts->questions().isEmpty());
    EXPECT_TRUE(frame->exitApplication());
    launcher.reset();
    flushDeletes();

    struct Again
    {
        QStringList arguments;
        QString title;
    };
    // The second run hands over a path cut at its blank, as an unquoted command line would:
    // ".../my" and "docs/road.zdqa" have to be joined again to ".../my docs/road.zdqa".
    const QList<Again> runs = {
        {{document}, QStringLiteral("Stellarc - road.zdq")},
        {{env.work(QStringLiteral("my")), QStringLiteral("docs/road.zdqa")}, QStringLiteral("Stellarc - road.zdqa")},
    };
    for (const Again &run : runs) {
        SCOPED_TRACE(run.title.toStdString());
        launcher = start(run.arguments);
        ASSERT_NE(frame, nullptr);
        ASSERT_EQ(frame->getCanvasList().size(), 1);
        EXPECT_EQ(frame->windowTitle(), run.title);
        const PresentationModelPtr &presentation = frame->getWorkingCanvasFrame()->getPresentation();
        ASSERT_EQ(presentation->getPageCount(), 1);
        const XComponentList &elements = presentation->getPages().first()->getElements();
        ASSERT_EQ(elements.size(), 1);
        expectSame(ElementState::of(elements.first()), drawn);
        // Reading builds the pages without leaving anything to undo.
        EXPECT_FALSE(editor->getUndoItem()->isEnabled());
        EXPECT_TRUE(editor->isDocumentSaved());
        EXPECT_FALSE(editor->getSaveButton()->isEnabled());
        EXPECT_TRUE(prompts->messages().isEmpty()) << prompts->messages().join(u'|').toStdString();
        // Ends this program before the loop starts the next one.
        EXPECT_TRUE(frame->exitApplication());
        launcher.reset();
        flushDeletes();
    }
}
