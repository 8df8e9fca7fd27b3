#include "gui/configurer/PreviewMenu.h"

#include <QAction>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QToolButton>
#include <QWidgetAction>

PreviewMenu::PreviewMenu(QSize previewSize, QWidget *parent) : QMenu(parent), m_previewSize(previewSize) {}

QAction *PreviewMenu::addPreview(const QImage &preview, int index)
{
    // A menu draws icons at its small icon size; a row of its own shows the
    // preview at full width.
    auto *item = new QAction(QIcon(QPixmap::fromImage(preview)), QString(), this);
    item->setData(index);
    auto *button = new QToolButton(this);
    button->setDefaultAction(item);
    button->setIconSize(m_previewSize);
    button->setAutoRaise(true);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto *row = new QWidgetAction(this);
    row->setDefaultWidget(button);
    addAction(row);
    connect(item, &QAction::triggered, this, [this, item] {
        close();
        emit chosen(item->data().toInt());
    });
    m_previews << item;
    return item;
}
