/*
 * Fills the menu with a disabled title and one action per unit. Triggering an action sets the
 * shared UnitFormatter first and emits unitChosen after it, so a slot that reads the formatter
 * already finds the new unit.
 */
#include "gui/MessageUnitPopup.h"

#include "util/UnitFormatter.h"

MessageUnitPopup::MessageUnitPopup(QWidget *parent) : QMenu(parent)
{
    QAction *title = addAction(QStringLiteral("Number Format"));
    title->setEnabled(false);
    for (const QString &item : {QStringLiteral("point"), QStringLiteral("inch"), QStringLiteral("cm")}) {
        const int unit = unitOf(item);
        connect(addAction(item), &QAction::triggered, this, [this, unit] {
            UnitFormatter::getInstance().setUnit(unit);
            emit unitChosen(unit);
        });
    }
}

int MessageUnitPopup::unitOf(const QString &item)
{
    if (item == QLatin1String("point"))
        return 3;
    if (item == QLatin1String("inch"))
        return 1;
    if (item == QLatin1String("cm"))
        return 2;
    // Texts are matched with their case; any other text gives 0, which no item here sets.
    return 0;
}
