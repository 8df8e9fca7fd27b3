#pragma once

#include <QSize>
#include <QTabWidget>

// The one tabbed pane of object editors, which the main window shows in its
// option corner; its tabs sit at the bottom in one row that scrolls. Made on
// first use; it belongs to the widget it is put into, and a new one is made
// when that widget has destroyed it.
//
// Its pages are the shared property editors, which belong to the
// application owner: removing a tab keeps its editor, and the pane lets go
// of the editors it still shows when it is destroyed instead of deleting
// them. GUI thread only.
class ObjectEditTabbedPane : public QTabWidget
{
    Q_OBJECT

public:
    static ObjectEditTabbedPane *getInstance();

    ~ObjectEditTabbedPane() override;

    QSize sizeHint() const override { return QSize(380, 60); }
    QSize minimumSizeHint() const override { return QSize(86, 60); }

private:
    ObjectEditTabbedPane();
};
