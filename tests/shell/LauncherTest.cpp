/*
 * Start-ups of the program run inside the test process, from the splash dialog through the
 * installed look to the main frame, and the font choice behind the theme is checked on its own.
 * Hooks let a test act while the splash is visible and catch the quit status. By the time start()
 * returns the start-up is over, so anything about the splash has to be captured inside the hook.
 * The installed look is state of the whole process, which is why the fixture resets the launcher
 * before each test.
 */
#include "ShellTestSupport.h"

#include "gui/ShellMetalTheme.h"
#include "gui/ShellPanel.h"
#include "gui/ShellThemeFontSet.h"
#include "gui/TarnDrawLauncher.h"

#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QStyle>
#include <QTabWidget>

namespace {

class LauncherTest : public ShellTest
{
protected:
    LauncherTest() { TarnDrawLauncher::resetForTesting(); }

    // Runs a start-up and keeps its main window for the end of the test.
    std::unique_ptr<TarnDrawLauncher> start(const QStringList &arguments, TarnDrawLauncher::Hooks hooks = {})
    {
        // Unless a test brings its own quit hook, the status is collected in quits, where the test
        // can compare it.
        if (!hooks.quit)
            hooks.quit = [this](int status) { quits << status; };
        auto launcher = std::make_unique<TarnDrawLauncher>(arguments, std::move(hooks));
        // Stays null when the start-up was stopped at the splash, so tests that expect a frame
        // check it first.
        frame = launcher->getMainFrame();
        return launcher;
    }

    QList<int> quits;
};

// Top left corner that centres a window of this size, halving the difference in whole pixels. On a
// 1920 x 1080 screen a window of 800 x 600 lands at (560, 240).
QPoint centred(const QSize &size)
{
    const QSize screen = QGuiApplication::primaryScreen()->size();
    return QPoint((screen.width() - size.width()) / 2, (screen.height() - size.height()) / 2);
}

} // namespace

TEST_F(LauncherTest, StartWithoutArgumentsShowsTheSplashThenTheThemedFrameWithABlankProject)
{
    const QPalette startPalette = QApplication::palette();
    QPalette splashPalette;
    QPoint splashPosition;
    QPoint splashExpected;
    // Starts as true so that the check for false below also fails if the hook never ran.
    bool themeDuringSplash = true;
    TarnDrawLauncher::Hooks hooks;
    // Captures by reference, which works because the hook runs within start(), while these locals
    // exist.
    hooks.splashShown = [&](TarnDrawLauncher &launcher) {
        splashPalette = QApplication::palette();
        themeDuringSplash = TarnDrawLauncher::isMetalLookInstalled();
        splashPosition = launcher.getSplashDialog()->pos();
        const QSize screen = QGuiApplication::primaryScreen()->size();
        const QSize preferred = launcher.getSplashPanel()->sizeHint();
        // Halves each size separately, unlike centred(). With a screen width of 800 and a panel
        // width of 339 this gives 400 - 169 = 231, where halving the difference would give 230.
        splashExpected = QPoint(screen.width() / 2 - preferred.width() / 2, screen.height() / 2 - preferred.height() / 2);
        EXPECT_GE(preferred.width(), 338);
        EXPECT_GE(preferred.height(), 146);
        EXPECT_EQ(launcher.getSplashDialog()->windowTitle(), QStringLiteral("Stellarc"));
        EXPECT_TRUE(launcher.getSplashDialog()->isVisible());
    };
    auto launcher = start({}, hooks);

    // The splash still appears in the palette from before the start-up; the theme is installed
    // only after it.
    EXPECT_FALSE(themeDuringSplash);
    EXPECT_EQ(splashPalette, startPalette);
    EXPECT_EQ(splashPosition, splashExpected);
    EXPECT_TRUE(TarnDrawLauncher::isSystemLookInstalled());
    EXPECT_TRUE(TarnDrawLauncher::isMetalLookInstalled());

    EXPECT_EQ(QApplication::style()->name().toLower(), QStringLiteral("fusion"));
    const QPalette palette = QApplication::palette();
    EXPECT_EQ(palette.color(QPalette::Window), QColor(240, 240, 226));
    EXPECT_EQ(palette.color(QPalette::Button), QColor(240, 240, 226));
    EXPECT_EQ(palette.color(QPalette::Mid), QColor(176, 176, 152));
    EXPECT_EQ(palette.color(QPalette::Dark), QColor(102, 102, 102));
    EXPECT_EQ(palette.color(QPalette::Shadow), QColor(112, 128, 144));
    EXPECT_EQ(palette.color(QPalette::Highlight), QColor(172, 192, 224));
    EXPECT_EQ(palette.color(QPalette::ToolTipBase), QColor(160, 182, 205));
    EXPECT_EQ(palette.color(QPalette::Base), QColor(Qt::white));
    EXPECT_EQ(palette.color(QPalette::WindowText), QColor(Qt::black));
    EXPECT_EQ(QApplication::font().pixelSize(), 11);
    EXPECT_FALSE(QApplication::font().bold());
    // Fonts are set per widget class, so menus have a larger, bold font beside the general one.
    EXPECT_EQ(QApplication::font("QMenu").pixelSize(), 12);
    EXPECT_TRUE(QApplication::font("QMenu").bold());
    EXPECT_EQ(QApplication::font("QToolTip").pixelSize(), 10);

    // Both are gone once the main frame is up, so their position and size could not be read here.
    EXPECT_EQ(launcher->getSplashDialog(), nullptr);
    EXPECT_EQ(launcher->getSplashPanel(), nullptr);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(::Test::mainFrame(), frame.data());
    EXPECT_EQ(frame->pos(), centred(frame->size()));
    EXPECT_TRUE(frame->windowTitle().startsWith(QStringLiteral("Stellarc - Project #"))) << frame->windowTitle().toStdString();
    EXPECT_EQ(frame->getCanvasList().size(), 1);
    EXPECT_EQ(shownWindows(), 1);
    EXPECT_EQ(frame->getSideTabs()->currentIndex(), 0);
    EXPECT_EQ(frame->getSideTabs()->tabText(0), QStringLiteral("Pages"));
    EXPECT_EQ(frame->getSideTabs()->tabText(1), QStringLiteral("Library"));
    const QImage bar = frame->getMessageBar()->grab().toImage();
    // Samples the middle of the left edge and the middle of the top edge, where the bar's border
    // is drawn.
    EXPECT_EQ(QColor(bar.pixel(0, bar.height() / 2)), QColor(166, 166, 158));
    EXPECT_EQ(QColor(bar.pixel(bar.width() / 2, 0)), QColor(166, 166, 158));
    EXPECT_TRUE(quits.isEmpty());
}

TEST_F(LauncherTest, ClosingTheSplashEndsWithStatusZeroAndNoFrame)
{
    TarnDrawLauncher::Hooks hooks;
    // Closing from within the hook stops the start-up before a main frame is made, and the quit
    // status is 0.
    hooks.splashShown = [](TarnDrawLauncher &launcher) { launcher.getSplashDialog()->close(); };
    auto launcher = start({}, hooks);
    EXPECT_EQ(quits, QList<int>{0});
    EXPECT_TRUE(launcher->wasStopped());
    EXPECT_EQ(frame, nullptr);
}

TEST_F(LauncherTest, EachInstallStepRunsOncePerProcess)
{
    TarnDrawLauncher::installMetalTheme();
    ASSERT_TRUE(TarnDrawLauncher::isMetalLookInstalled());
    // A palette set afterwards is not undone by a second install.
    const QPalette before = QApplication::palette();
    // A colour the theme does not use. If the second install set the palette again, it would be
    // overwritten.
    QPalette changed = before;
    changed.setColor(QPalette::Window, QColor(1, 2, 3));
    QApplication::setPalette(changed);
    TarnDrawLauncher::installMetalTheme();
    EXPECT_EQ(QApplication::palette().color(QPalette::Window), QColor(1, 2, 3));
    // The palette belongs to the application and would otherwise carry over into later tests.
    QApplication::setPalette(before);
}

TEST_F(LauncherTest, ArgumentsAreJoinedIntoOnePath)
{
    struct Case
    {
        QStringList arguments;
        QStringList opened;
        int windows;
    };
    // The last row has two arguments, which are joined with a space into a single path. That gives
    // one open request and no blank project, hence 0 windows.
    const QList<Case> cases = {
        {{}, {}, 1},
        {{QString()}, {}, 1},
        {{QStringLiteral("/a/my"), QStringLiteral("file.zdq")}, {QStringLiteral("/a/my file.zdq")}, 0},
    };
    for (const Case &c : cases) {
        auto launcher = start(c.arguments);
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->getOpenRequests(), c.opened) << c.arguments.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(frame->getCanvasList().size(), c.windows);
        // The frame goes before the launcher leaves its scope, and the next round starts with no
        // frame left over.
        delete frame.data();
        flushDeletes();
    }
}

TEST(ShellThemeFontSetTest, FamilyIsTheFirstInstalledMatchAsSpeltByTheSystem)
{
    // The order of this list decides, not the order of the installed families: with "arial" before
    // "tahoma" installed, "tahoma" still wins because Tahoma is wanted first.
    const QStringList wanted = {QStringLiteral("Default"), QStringLiteral("Tahoma"), QStringLiteral("Arial"),
                                QStringLiteral("Serif")};
    struct Case
    {
        QStringList installed;
        QString family;
    };
    // Names match whole and without regard to case, and the system's spelling is returned.
    // "Liberation Serif" therefore does not satisfy "Serif", and with nothing installed the result
    // is "Dialog".
    const QList<Case> cases = {
        {{QStringLiteral("DejaVu Sans"), QStringLiteral("TAHOMA")}, QStringLiteral("TAHOMA")},
        {{QStringLiteral("arial"), QStringLiteral("tahoma")}, QStringLiteral("tahoma")},
        {{QStringLiteral("Liberation Serif"), QStringLiteral("serif")}, QStringLiteral("serif")},
        {{}, QStringLiteral("Dialog")},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ShellThemeFontSet::chooseFamily(wanted, c.installed), c.family) << c.installed.join(',').toStdString();
    // Depends on the fonts of the machine running the test: Serif has to be found there and none
    // of the three names before it.
    EXPECT_EQ(ShellThemeFontSet::chooseFamily(wanted, ShellThemeFontSet::installedFamilies()), QStringLiteral("Serif"));

    // The sizes are for menu, control and sub text in that order. The flag makes the menu and
    // title fonts bold, while the control font stays plain even when it is true.
    const ShellThemeFontSet fonts(wanted, 12, 11, 10, true);
    EXPECT_EQ(fonts.getMenuTextFont().pixelSize(), 12);
    EXPECT_TRUE(fonts.getMenuTextFont().bold());
    EXPECT_TRUE(fonts.getWindowTitleFont().bold());
    EXPECT_EQ(fonts.getControlTextFont().pixelSize(), 11);
    EXPECT_FALSE(fonts.getControlTextFont().bold());
    EXPECT_EQ(fonts.getSubTextFont().pixelSize(), 10);
    EXPECT_FALSE(ShellThemeFontSet(wanted, 12, 11, 10, false).getMenuTextFont().bold());
}
