#pragma once

#include "gui/dialog/LabeledFieldDialog.h"

// "add hyperlink...": the link of an element, "http://" to begin with.
class XLinkDialog : public LabeledFieldDialog
{
    Q_OBJECT

public:
    explicit XLinkDialog(QWidget *owner);

    void setLink(const QString &link) { setFieldText(link); }
};
