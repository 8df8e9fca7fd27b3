#pragma once

#include "filter/gui/RebuildingFilterDialog.h"

class QDoubleSpinBox;

// The dialog of an offset: "dx " and "  dy " (object names "dxSpinner",
// "dySpinner"), 4.0 each at start, -5000 to 5000.
class OffsetDialog : public RebuildingFilterDialog
{
    Q_OBJECT

public:
    explicit OffsetDialog(QWidget *owner);

    QDoubleSpinBox *dxSpinner() const { return m_dx; }
    QDoubleSpinBox *dySpinner() const { return m_dy; }

protected:
    FilterParamPtr buildPrimitive() const override;

private:
    QDoubleSpinBox *m_dx;
    QDoubleSpinBox *m_dy;
};
