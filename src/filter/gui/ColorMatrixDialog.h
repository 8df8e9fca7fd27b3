#pragma once

#include "filter/ColorMatrixParam.h"
#include "filter/gui/RebuildingFilterDialog.h"

#include <array>

class QDoubleSpinBox;
class QPushButton;

// The dialog of a colour matrix: the 4 x 5 "color conversion matrix"
// (object names "matrixSpinner<row><column>"; identity at start), the
// "Saturate" and "  Hue Rotate" spinners ("saturateSpinner",
// "hueRotateSpinner") and the presets "  luminance to alpha  " and
// "  gray scale  " ("luminanceButton", "grayScaleButton"). The dialog has
// no primitive until the first edit; a saturation, hue rotation or preset
// writes its matrix into the grid without making a primitive of the grid.
class ColorMatrixDialog : public RebuildingFilterDialog
{
    Q_OBJECT

public:
    explicit ColorMatrixDialog(QWidget *owner);

    QDoubleSpinBox *matrixSpinner(int row, int column) const;
    QDoubleSpinBox *saturateSpinner() const { return m_saturate; }
    QDoubleSpinBox *hueRotateSpinner() const { return m_hueRotate; }
    QPushButton *luminanceButton() const { return m_luminance; }
    QPushButton *grayScaleButton() const { return m_grayScale; }

protected:
    FilterParamPtr buildPrimitive() const override;

private:
    // What the last edit was; None before any.
    enum class Edit { None, Matrix, Saturate, HueRotate, LuminanceToAlpha };

    QWidget *buildParameterPanel();
    void matrixEdited();
    void edited(Edit edit);
    // Writes m into the grid without reacting to the writes.
    void showMatrix(const ColorMatrixParam::Matrix &m);
    ColorMatrixParam::Matrix gridMatrix() const;

    std::array<std::array<QDoubleSpinBox *, 5>, 4> m_cells{};
    QDoubleSpinBox *m_saturate;
    QDoubleSpinBox *m_hueRotate;
    QPushButton *m_luminance;
    QPushButton *m_grayScale;
    Edit m_edit = Edit::None;
};
