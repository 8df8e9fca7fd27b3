#include "gui/dialog/NamedColorCombo.h"

#include "gui/dialog/NamedColorListCellRenderer.h"
#include "util/NamedColorTable.h"

NamedColorCombo::NamedColorCombo(QWidget *parent)
    : QComboBox(parent)
{
    setItemDelegate(new NamedColorListCellRenderer(this));
    addItems(colorNames());
}

QColor NamedColorCombo::getSelectedColor() const
{
    return colorMap().value(currentText());
}

const QMap<QString, QColor> &NamedColorCombo::colorMap()
{
    return NamedColorTable::getColorMap();
}

const QStringList &NamedColorCombo::colorNames()
{
    static const QStringList names = [] {
        QStringList list{QStringLiteral("none")};
        list += NamedColorTable::getColorMap().keys();
        return list;
    }();
    return names;
}
