#pragma once

#include "fileIO/StatusMessageSink.h"

// The status-message sink of the running program: each message goes to the
// main window's message label (LayerBrowser::showMessage) on the GUI thread,
// in the order posted, from whichever thread posts it. The main window
// installs it with StatusMessageSink::install(std::make_shared<MessageBarSink>()).
class MessageBarSink : public StatusMessageSink
{
public:
    MessageBarSink() = default;

    void showStatusMessage(const QString &message) override;
};
