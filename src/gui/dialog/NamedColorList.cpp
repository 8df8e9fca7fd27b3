#include "gui/dialog/NamedColorList.h"

#include "gui/dialog/NamedColorCombo.h"
#include "gui/dialog/NamedColorListCellRenderer.h"

NamedColorList::NamedColorList(QWidget *parent)
    : QListWidget(parent)
{
    setItemDelegate(new NamedColorListCellRenderer(this));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
    addItems(NamedColorCombo::colorNames().mid(1));
    setMinimumWidth(NamedColorListCellRenderer::minimumSize.width());
}

QColor NamedColorList::getSelectedColor() const
{
    const QList<QListWidgetItem *> selected = selectedItems();
    if (selected.isEmpty())
        return {};
    return NamedColorCombo::colorMap().value(selected.first()->text());
}
