/*
 * Takes the program from its first window to a usable main window, with the whole sequence run by
 * the constructor: desktop colour, splash, theme, main window, splash gone. Two process-wide flags
 * keep the look from being installed twice, and a stop flag, raised when the user closes the
 * splash, is tested before each later stage.
 */
#include "gui/TarnDrawLauncher.h"

#include "gui/ShellMetalTheme.h"
#include "gui/ShellThemeFontSet.h"
#include "gui/SplashPanel.h"
#include "gui/Test.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QGuiApplication>
#include <QScreen>
#include <QVBoxLayout>

#include <exception>

namespace {

bool systemLookInstalled = false;
bool metalLookInstalled = false;

void setDesktopBackground()
{
    qApp->setProperty("Desktop.background", ShellMetalTheme::desktopBackground());
}

// Tells the launcher when the user closes the splash.
class SplashDialog : public QDialog
{
public:
    SplashDialog(QWidget *owner, std::function<void()> closed) : QDialog(owner), m_closed(std::move(closed)) {}

protected:
    void closeEvent(QCloseEvent *event) override
    {
        // The base class handles the event first, so the callback runs when the dialog has
        // finished its own closing work.
        QDialog::closeEvent(event);
        if (m_closed)
            m_closed();
    }

private:
    std::function<void()> m_closed;
};

} // namespace

TarnDrawLauncher::TarnDrawLauncher(const QStringList &arguments, Hooks hooks)
    : m_arguments(arguments), m_hooks(std::move(hooks))
{
    if (!m_hooks.quit)
        m_hooks.quit = [](int status) { QCoreApplication::exit(status); };
    installSystemLookAndFeel();
    showSplash();
    // The splash can be closed while showSplash processes events or while this hook runs, so the
    // stop flag is tested both before the hook and before launch.
    if (m_hooks.splashShown && !m_stopped)
        m_hooks.splashShown(*this);
    if (!m_stopped)
        launch();
}

TarnDrawLauncher::~TarnDrawLauncher()
{
    closeSplash();
}

QString TarnDrawLauncher::joinArguments(const QStringList &arguments)
{
    return arguments.join(QLatin1Char(' '));
}

void TarnDrawLauncher::installSystemLookAndFeel()
{
    if (systemLookInstalled)
        return;
    // The style and palette Qt starts with are the platform's own; only the
    // desktop colour is the program's.
    setDesktopBackground();
    systemLookInstalled = true;
}

void TarnDrawLauncher::installMetalTheme()
{
    if (metalLookInstalled)
        return;
    try {
        const ShellThemeFontSet fonts({QStringLiteral("Default"), QStringLiteral("Tahoma"), QStringLiteral("Arial"),
                                       QStringLiteral("Serif")},
                                      12, 11, 10, true);
        ShellMetalTheme(fonts).install();
        setDesktopBackground();
    } catch (const std::exception &) {
        // The program goes on in the look in force.
    }
    metalLookInstalled = true;
}

bool TarnDrawLauncher::isSystemLookInstalled()
{
    return systemLookInstalled;
}

bool TarnDrawLauncher::isMetalLookInstalled()
{
    return metalLookInstalled;
}

void TarnDrawLauncher::resetForTesting()
{
    systemLookInstalled = false;
    metalLookInstalled = false;
}

void TarnDrawLauncher::showSplash()
{
    // This widget is not shown; it exists to own the dialog, so resetting it in closeSplash
    // destroys the dialog and the panel inside it.
    m_hiddenOwner = std::make_unique<QWidget>();
    auto *dialog = new SplashDialog(m_hiddenOwner.get(), [this] { splashClosed(); });
    m_splashDialog = dialog;
    dialog->setModal(false);
    dialog->setWindowTitle(QStringLiteral("Stellarc"));
    auto *layout = new QVBoxLayout(dialog);
    layout->setContentsMargins(0, 0, 0, 0);
    m_splashPanel = new SplashPanel(dialog);
    layout->addWidget(m_splashPanel);
    const QSize screen = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->size() : QSize();
    const QSize preferred = m_splashPanel->sizeHint();
    // Centres by the panel's size hint: a 1920 by 1080 screen and a 400 by 300 hint give 960 - 200
    // = 760 and 540 - 150 = 390.
    dialog->move(screen.width() / 2 - preferred.width() / 2, screen.height() / 2 - preferred.height() / 2);
    dialog->adjustSize();
    dialog->show();
    // No start-up thread: let the splash paint before the work goes on.
    QCoreApplication::processEvents();
}

void TarnDrawLauncher::splashClosed()
{
    // Tells a close by the user from the launcher's own teardown, which must not end the program.
    if (m_closingSplash || m_stopped)
        return;
    m_stopped = true;
    m_hooks.quit(0);
}

void TarnDrawLauncher::launch()
{
    if (!metalLookInstalled)
        installMetalTheme();
    startApplication();
}

void TarnDrawLauncher::startApplication()
{
    // A path with blanks that arrived as several words is put together again: "my" and "talk.svg"
    // give "my talk.svg".
    const QString path = joinArguments(m_arguments);
    if (path.isEmpty()) {
        m_mainFrame = new Test(true);
    } else {
        m_mainFrame = new Test(false);
        m_mainFrame->openFile(path, false);
    }
    closeSplash();
}

void TarnDrawLauncher::closeSplash()
{
    // Raised for the whole teardown so that splashClosed ignores a close reported meanwhile. A
    // second call, such as the destructor's after a normal start, finds null pointers and changes
    // nothing.
    m_closingSplash = true;
    m_splashPanel = nullptr;
    if (m_splashDialog)
        m_splashDialog->hide();
    m_hiddenOwner.reset();
    m_closingSplash = false;
}
