#pragma once

#include <QSize>
#include <QToolButton>

// The icon toggle of the option panels: a flat button with an icon from the
// resources and a tool tip, shown sunken while it is selected.
class IconToggle : public QToolButton
{
    Q_OBJECT

public:
    static constexpr QSize DEFAULT_SIZE{21, 21};

    IconToggle(const QString &iconPath, const QString &toolTip, QWidget *parent, QSize size = DEFAULT_SIZE);
};
