/*
 * Holds dialogs by key through guarded pointers, so one destroyed elsewhere reads as null instead
 * of dangling.
 */
#include "gui/SharedDialogStore.h"

SharedDialogStore::SharedDialogStore()
{
    m_dialogs.reserve(10);
}

SharedDialogStore::~SharedDialogStore()
{
    for (const QPointer<QWidget> &dialog : std::as_const(m_dialogs))
        delete dialog.data();
}

QWidget *SharedDialogStore::get(const QString &key) const
{
    return m_dialogs.value(key).data();
}

void SharedDialogStore::put(const QString &key, QWidget *dialog)
{
    QPointer<QWidget> &held = m_dialogs[key];
    // Storing the same dialog again must not release it, and a dialog with a parent is left to
    // that parent.
    if (held && held.data() != dialog && held->parent() == nullptr)
        held->deleteLater();
    held = dialog;
}
