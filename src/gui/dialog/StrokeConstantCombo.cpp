/*
 * Pairs each shown name with a number by position, so both lists must keep the same order and the
 * same length.
 */
#include "gui/dialog/StrokeConstantCombo.h"

StrokeConstantCombo::StrokeConstantCombo(const QStringList &names, const QList<int> &values, int initial,
                                         QWidget *parent)
    : QComboBox(parent)
    , m_values(values)
{
    addItems(names);
    setCurrentIndex(initial);
}

int StrokeConstantCombo::getSelectedValue() const
{
    const int index = currentIndex();
    return m_values.value(index >= 0 ? index : 0);
}
