#pragma once

#include <QToolButton>

// The toggle of the option panels' pickers (arc types, spike styles): one
// icon on a raised button, 20 x 20, lowered while it is selected. Grouped
// exclusively by its picker.
class MyToggleButton : public QToolButton
{
    Q_OBJECT

public:
    MyToggleButton(const QString &iconPath, QWidget *parent);
};
