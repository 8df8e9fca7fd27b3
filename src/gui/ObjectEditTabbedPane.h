#pragma once

#include <QSize>
#include <QTabWidget>

// The one tabbed pane of object editors, which the main window shows in its
// option corner; its tabs sit at the bottom. Made on first use; it belongs
// to the widget it is put into, and a new one is made when that widget has
// destroyed it. GUI thread only.
class ObjectEditTabbedPane : public QTabWidget
{
    Q_OBJECT

public:
    static ObjectEditTabbedPane *getInstance();

    QSize sizeHint() const override { return QSize(380, 60); }
    QSize minimumSizeHint() const override { return QSize(86, 60); }

private:
    ObjectEditTabbedPane();
};
