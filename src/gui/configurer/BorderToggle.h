#pragma once

#include <QToolButton>

// The style editor's toggles: an icon button that shows one border,
// shared by all of them, while it is selected and none otherwise.
class BorderToggle : public QToolButton
{
    Q_OBJECT

public:
    BorderToggle(const QString &iconPath, const QString &toolTip, QWidget *parent = nullptr);

    // The border of a selected toggle.
    static QColor borderColor();

protected:
    void paintEvent(QPaintEvent *event) override;
};
