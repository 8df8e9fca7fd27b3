#pragma once

#include "fileIO/PreparedSave.h"
#include "page/PresentationModel.h"

#include <QPointer>
#include <QString>

class CanvasEditor;
class CanvasInternalFrame;

// One save of a presentation to a target file. The bytes are prepared on the
// GUI thread (a zdq target as a plain document, any other as a project
// archive), written on a worker while the modal dialog "Saving in
// progress..." blocks the user, and after the dialog closed and the worker
// ended a success is applied here: the presentation's file becomes the
// target, the document window and the main window take its name, the
// modified flag is cleared and the target enters the recent files.
class SavePrsnThread
{
public:
    static inline const QString PROGRESS_TITLE = QStringLiteral("Saving in progress...");

    SavePrsnThread(const QString &target, const PresentationModelPtr &presentation, CanvasEditor *editor);

    // GUI thread; answers succeeded.
    bool run();
    bool isSucceeded() const { return m_succeeded; }
    const QString &getTarget() const { return m_target; }

private:
    void applySuccess();
    // The open window showing the presentation; null when none does.
    CanvasInternalFrame *windowOfPresentation() const;

    QString m_target;
    PresentationModelPtr m_presentation;
    QPointer<CanvasEditor> m_editor;
    bool m_succeeded = false;
};
