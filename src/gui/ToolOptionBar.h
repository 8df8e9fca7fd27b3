#pragma once

#include <QWidget>

class QHBoxLayout;

// The one strip of the main window in which the active tool's option panel
// is shown: its components in one row, left to right. The bar shows what it
// is given but owns none of it: a component taken off the bar is hidden and
// leaves it, and components still on the bar when it is destroyed are taken
// off first, so their owner keeps them.
class ToolOptionBar : public QWidget
{
    Q_OBJECT

public:
    explicit ToolOptionBar(QWidget *parent = nullptr);
    ~ToolOptionBar() override;

    // Puts the component at the end; one already on the bar moves there.
    // Null is ignored.
    void addComponent(QWidget *component);
    // Takes every component off the bar.
    void removeAll();
    // The components on the bar, left to right.
    QList<QWidget *> getComponents() const;
    bool containsComponent(const QWidget *component) const;
    // Lays the bar out again and repaints it.
    void refresh();

private:
    void takeOff(QWidget *component);

    QHBoxLayout *m_layout;
};
