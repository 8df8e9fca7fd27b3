/*
 * Takes over Qt's message handler for its lifetime and gathers warning texts in one static list,
 * so constructing another counter empties what was collected before.
 */
#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

// Collects the warnings issued while it lives.
class WarningCounter
{
public:
    WarningCounter() : previous(qInstallMessageHandler(&WarningCounter::handle)) { messages().clear(); }
    ~WarningCounter() { qInstallMessageHandler(previous); }
    WarningCounter(const WarningCounter &) = delete;
    WarningCounter &operator=(const WarningCounter &) = delete;

    static int count() { return int(messages().size()); }
    static QStringList &messages()
    {
        static QStringList list;
        return list;
    }

private:
    static void handle(QtMsgType type, const QMessageLogContext &, const QString &text)
    {
        // Other message types are dropped, not handed on to `previous`.
        if (type == QtWarningMsg)
            messages().append(text);
    }
    QtMessageHandler previous;
};
