#pragma once

#include "fileIO/StatusMessageSink.h"

#include <QLabel>
#include <QPointer>

// The main window's message line as the place where file work tells how it
// went. Texts posted from a worker are shown on the GUI thread, in the order
// they were posted.
class MessageBarSink : public StatusMessageSink
{
public:
    explicit MessageBarSink(QLabel *label);

    void showStatusMessage(const QString &message) override;

private:
    QPointer<QLabel> m_label;
};
