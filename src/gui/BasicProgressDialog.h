#pragma once

#include "fileIO/MyProgressListener.h"

#include <QDialog>

#include <atomic>

class ProgressTextBar;

// The modal dialog that shows the progress of work running on a worker
// thread: one bar from 0 to 100 in the middle. The user cannot close it
// (Escape and the close box do nothing); the work closes it by its reports.
//
// Use:
//   BasicProgressDialog dialog(owner, QStringLiteral("Saving in progress..."));
//   start the worker, which calls dialog.progressChanged(message, percent);
//   dialog.exec();            // returns once a closing report has arrived
//   wait for the worker before using its result or destroying the dialog.
//
// progressChanged(message, percent) may be called from any thread; the
// report is applied on the dialog's (GUI) thread:
//   - percent is clamped to 0..100 and becomes the bar's value;
//   - below 99, a text message is shown as the bar's text exactly as given,
//     no message clears the text and hides it;
//   - a failure message, or a percent of 99 or more, closes the dialog.
// A closing report that arrives before exec() makes exec() return at once;
// one that arrives while the dialog is being shown closes it as soon as it
// shows. exec() answers Accepted, or Rejected when a failure closed it.
//
// Closing hides the dialog; it never deletes it, so the worker may still
// report to it until the caller has waited for the worker. The dialog must
// outlive every call of progressChanged.
class BasicProgressDialog : public QDialog, public MyProgressListener
{
    Q_OBJECT

public:
    static inline const QString DEFAULT_TITLE = QStringLiteral("Rendering in progress");

    explicit BasicProgressDialog(QWidget *owner, const QString &title = DEFAULT_TITLE);

    void progressChanged(const ProgressMessage &message, int percent) override;

    int exec() override;

    // True once a closing report has arrived (applied or not yet).
    bool isCloseRequested() const { return m_closeRequested.load(); }
    // The reason of the failure that closed the dialog, or that came after
    // the closing report; empty otherwise.
    QString failureReason() const { return m_failureReason; }
    bool hasFailed() const;

    // What the bar shows, for the dialog's users and tests.
    int barValue() const;
    QString barText() const;
    bool isBarTextVisible() const;

protected:
    // The report that ends the dialog's work; MyProgressMessageDialog closes
    // at the same reports.
    static bool closes(const ProgressMessage &message, int percent);
    void reject() override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void apply(const ProgressMessage &message, int percent);
    void finish();

    ProgressTextBar *m_bar = nullptr;
    std::atomic_bool m_closeRequested{false};
    // Set on the GUI thread when the closing report was applied.
    bool m_closed = false;
    bool m_failed = false;
    QString m_failureReason;
};
