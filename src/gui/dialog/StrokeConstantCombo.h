#pragma once

#include <QComboBox>
#include <QList>
#include <QString>
#include <QStringList>

// A combo box of named stroke constants: shows the names and gives the value
// that stands with the selected one.
class StrokeConstantCombo : public QComboBox
{
    Q_OBJECT

public:
    // The name of the selected entry; empty without a selection.
    QString getSelectedName() const { return currentText(); }
    // The value of the selected entry; the first value without a selection.
    int getSelectedValue() const;

protected:
    // names and values pair up in order; `initial` is selected.
    StrokeConstantCombo(const QStringList &names, const QList<int> &values, int initial, QWidget *parent);

private:
    QList<int> m_values;
};
