#pragma once

#include "filter/gui/RebuildingFilterDialog.h"

class QRadioButton;
class QSpinBox;

// The dialog of an erosion or dilation: "erode" or "dilation" (object names
// "erodeButton", "dilationButton"; dilation at start) and the radii
// "x radius" and " y radius" ("xRadiusSpinner", "yRadiusSpinner"), whole
// numbers 1 to 30, 2 at start.
class MorphologyDialog : public RebuildingFilterDialog
{
    Q_OBJECT

public:
    explicit MorphologyDialog(QWidget *owner);

    QRadioButton *erodeButton() const { return m_erode; }
    QRadioButton *dilationButton() const { return m_dilation; }
    QSpinBox *xRadiusSpinner() const { return m_radiusX; }
    QSpinBox *yRadiusSpinner() const { return m_radiusY; }

protected:
    FilterParamPtr buildPrimitive() const override;

private:
    QWidget *buildParameterPanel();

    QRadioButton *m_erode;
    QRadioButton *m_dilation;
    QSpinBox *m_radiusX;
    QSpinBox *m_radiusY;
};
