#pragma once

#include "gui/dialog/LabeledFieldDialog.h"

// "Describe the selected object": the tooltip of an element, empty to begin
// with.
class XDescriptionDialog : public LabeledFieldDialog
{
    Q_OBJECT

public:
    explicit XDescriptionDialog(QWidget *owner);

    void setDescription(const QString &description) { setFieldText(description); }
};
