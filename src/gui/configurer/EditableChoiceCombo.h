#pragma once

#include <QComboBox>
#include <QStringList>

// An editable combo box whose list offers values and whose field takes a
// typed one. A choice from the list and Enter in the field emit chosen
// with the text, once each (also when it is the value shown already); a
// typed value is applied, not added to the list, and a text or item set
// by the program emits nothing.
class EditableChoiceCombo : public QComboBox
{
    Q_OBJECT

public:
    explicit EditableChoiceCombo(const QStringList &items, QWidget *parent = nullptr);

    // Shows the text in the field (selecting its item when the list has
    // it) without emitting chosen.
    void showText(const QString &text);

signals:
    void chosen(const QString &text);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    // While the box handles Enter: the activation it makes goes with the
    // field's returnPressed, which has emitted already.
    bool m_handlingEnter = false;
};
