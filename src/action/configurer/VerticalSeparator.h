#pragma once

#include <QFrame>

// The thin vertical line between groups of controls on an option panel,
// 2 x 16.
class VerticalSeparator : public QFrame
{
    Q_OBJECT

public:
    explicit VerticalSeparator(QWidget *parent);
};
