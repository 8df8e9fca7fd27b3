#pragma once

#include <QString>

#include <memory>

// Where file work tells the user how it went: the main window's message
// bar, which implements this and shows the text on the GUI thread. File work
// calls post() from any thread; until a sink is installed the messages go to
// the debug log. Tests install a sink that records them.
class StatusMessageSink
{
public:
    virtual ~StatusMessageSink() = default;

    // Called from any thread; the implementation hands the text to the GUI
    // thread itself.
    virtual void showStatusMessage(const QString &message) = 0;

    // Installs the process-wide sink (null removes it).
    static void install(std::shared_ptr<StatusMessageSink> sink);
    static std::shared_ptr<StatusMessageSink> installed();
    // Shows the message through the installed sink.
    static void post(const QString &message);

protected:
    StatusMessageSink() = default;
    StatusMessageSink(const StatusMessageSink &) = default;
    StatusMessageSink &operator=(const StatusMessageSink &) = default;
};
