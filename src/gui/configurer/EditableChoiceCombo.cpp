/*
 * Brings list choices and typed text together in one signal, using a flag to keep Enter from being
 * reported twice.
 */
#include "gui/configurer/EditableChoiceCombo.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QSignalBlocker>

EditableChoiceCombo::EditableChoiceCombo(const QStringList &items, QWidget *parent) : QComboBox(parent)
{
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    addItems(items);
    setCurrentIndex(items.isEmpty() ? -1 : 0);
    connect(this, &QComboBox::activated, this, [this](int index) {
        if (!m_handlingEnter)
            emit chosen(itemText(index));
    });
    connect(lineEdit(), &QLineEdit::returnPressed, this, [this] { emit chosen(currentText()); });
}

void EditableChoiceCombo::showText(const QString &text)
{
    const QSignalBlocker blocker(this);
    const int index = findText(text);
    if (index >= 0)
        setCurrentIndex(index);
    // Comes after the index change, which writes the item's own text into the field; a text not in
    // the list leaves the current index as it was.
    setEditText(text);
}

void EditableChoiceCombo::keyPressEvent(QKeyEvent *event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // The flag falls back to its former value on leaving, so it covers just the base class's
    // handling of this key.
    const QScopedValueRollback<bool> handling(m_handlingEnter, enter);
    QComboBox::keyPressEvent(event);
}
