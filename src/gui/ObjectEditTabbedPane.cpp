/*
 * Keeps one pane for its callers and gives its pages back, undeleted, when it is destroyed.
 */
#include "gui/ObjectEditTabbedPane.h"

#include <QPointer>
#include <QTabBar>

ObjectEditTabbedPane::ObjectEditTabbedPane()
{
    setTabPosition(QTabWidget::South);
    setMinimumSize(86, 60);
    setUsesScrollButtons(true);
    setElideMode(Qt::ElideNone);
    tabBar()->setExpanding(false);
}

ObjectEditTabbedPane::~ObjectEditTabbedPane()
{
    // removeTab() does not delete the page but leaves it a child inside the pane, so clearing the
    // parent is what saves it from Qt's deletion of children.
    while (count() > 0) {
        QWidget *page = widget(0);
        removeTab(0);
        page->hide();
        page->setParent(nullptr);
    }
}

ObjectEditTabbedPane *ObjectEditTabbedPane::getInstance()
{
    static QPointer<ObjectEditTabbedPane> instance;
    if (instance.isNull())
        instance = new ObjectEditTabbedPane;
    return instance.data();
}
