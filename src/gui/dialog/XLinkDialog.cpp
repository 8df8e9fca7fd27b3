/*
 * Only hands title, label and starting text to the base class.
 */
#include "gui/dialog/XLinkDialog.h"

XLinkDialog::XLinkDialog(QWidget *owner)
    : LabeledFieldDialog(QStringLiteral("add hyperlink..."), QStringLiteral(" Link the object to "),
                         QStringLiteral("http://"), owner)
{
}
