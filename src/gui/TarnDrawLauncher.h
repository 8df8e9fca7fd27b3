#pragma once

#include "gui/SplashPanel.h"
#include "gui/Test.h"

#include <QDialog>
#include <QPointer>
#include <QStringList>

#include <functional>
#include <memory>


// Starts the program: shows the splash in the look Qt starts with, switches
// to the shell theme, builds the main window with a blank project or the
// document named by the arguments, and closes the splash. Runs on the GUI
// thread before the event loop. Closing the splash while it shows ends the
// program with status 0.
class TarnDrawLauncher
{
public:
    struct Hooks
    {
        // Ends the program; the default exits the application's loop.
        std::function<void(int)> quit;
        // Runs while the splash shows, before the theme is installed.
        std::function<void(TarnDrawLauncher &)> splashShown;
    };

    // Runs the whole start-up. The arguments are the program's words after
    // Qt has taken its own options, without the program name.
    explicit TarnDrawLauncher(const QStringList &arguments, Hooks hooks = {});
    ~TarnDrawLauncher();
    TarnDrawLauncher(const TarnDrawLauncher &) = delete;
    TarnDrawLauncher &operator=(const TarnDrawLauncher &) = delete;

    // The words joined by single blanks.
    static QString joinArguments(const QStringList &arguments);

    // Each runs once per process; a failure is swallowed and counts as done.
    static void installSystemLookAndFeel();
    static void installMetalTheme();
    static bool isSystemLookInstalled();
    static bool isMetalLookInstalled();
    // Tests start the process-wide steps over.
    static void resetForTesting();

    void launch();
    void startApplication();

    // Null once start-up has ended (or it was stopped).
    SplashPanel *getSplashPanel() const { return m_splashPanel.data(); }
    QDialog *getSplashDialog() const { return m_splashDialog.data(); }
    // Null when start-up was stopped.
    Test *getMainFrame() const { return m_mainFrame.data(); }
    bool wasStopped() const { return m_stopped; }

private:
    void showSplash();
    void splashClosed();
    void closeSplash();

    QStringList m_arguments;
    Hooks m_hooks;
    std::unique_ptr<QWidget> m_hiddenOwner;
    QPointer<QDialog> m_splashDialog;
    QPointer<SplashPanel> m_splashPanel;
    QPointer<Test> m_mainFrame;
    bool m_stopped = false;
    bool m_closingSplash = false;
};
