#pragma once

#include <QHash>
#include <QPointer>
#include <QString>
#include <QWidget>

// The program's shared dialogs by key, kept from their first use to the end
// of the program so that each remembers its folder or last settings. Owned
// by the application object, which destroys it before the QApplication; a
// dialog still alive then goes with it. GUI thread only.
class SharedDialogStore
{
public:
    SharedDialogStore();
    ~SharedDialogStore();
    SharedDialogStore(const SharedDialogStore &) = delete;
    SharedDialogStore &operator=(const SharedDialogStore &) = delete;

    // The dialog under the key; null when none is stored or it is gone.
    QWidget *get(const QString &key) const;
    // Stores the dialog under the key. A different dialog stored there
    // before is released: deleted later when nothing else owns it.
    void put(const QString &key, QWidget *dialog);

private:
    QHash<QString, QPointer<QWidget>> m_dialogs;
};
