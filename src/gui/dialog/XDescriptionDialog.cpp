/*
 * Only hands the window title and field label to the base class.
 */
#include "gui/dialog/XDescriptionDialog.h"

XDescriptionDialog::XDescriptionDialog(QWidget *owner)
    : LabeledFieldDialog(QStringLiteral("Describe the selected object"),
                         QStringLiteral(" Input tooltip description: "), QString(), owner)
{
}
