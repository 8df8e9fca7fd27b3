#pragma once

#include "filter/gui/RebuildingFilterDialog.h"

class QDoubleSpinBox;

// The dialog of a Gaussian blur: the standard deviations "dx " and "  dy "
// (object names "dxSpinner", "dySpinner"), 2.0 each at start, 0.1 to 50.0.
class GaussianBlurDialog : public RebuildingFilterDialog
{
    Q_OBJECT

public:
    explicit GaussianBlurDialog(QWidget *owner);

    QDoubleSpinBox *dxSpinner() const { return m_dx; }
    QDoubleSpinBox *dySpinner() const { return m_dy; }

protected:
    FilterParamPtr buildPrimitive() const override;

private:
    QDoubleSpinBox *m_dx;
    QDoubleSpinBox *m_dy;
};
