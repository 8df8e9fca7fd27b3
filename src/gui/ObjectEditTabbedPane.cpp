#include "gui/ObjectEditTabbedPane.h"

#include <QPointer>

ObjectEditTabbedPane::ObjectEditTabbedPane()
{
    setTabPosition(QTabWidget::South);
    setMinimumSize(86, 60);
}

ObjectEditTabbedPane *ObjectEditTabbedPane::getInstance()
{
    static QPointer<ObjectEditTabbedPane> instance;
    if (instance.isNull())
        instance = new ObjectEditTabbedPane;
    return instance.data();
}
