#pragma once

#include <QColor>
#include <QWidgetAction>

// A menu separator drawn as a one-pixel line in a colour of its own (a plain
// separator takes the style's colour). The action may stand in several menus:
// each menu gets a line of its own.
class ColoredMenuSeparator : public QWidgetAction
{
    Q_OBJECT

public:
    ColoredMenuSeparator(const QColor &color, QObject *parent);

    const QColor &color() const { return m_color; }
    // The lines made for the menus the separator stands in.
    QList<QWidget *> lines() const { return createdWidgets(); }

protected:
    QWidget *createWidget(QWidget *parent) override;

private:
    QColor m_color;
};
