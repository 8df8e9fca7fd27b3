#pragma once

#include "filter/gui/RebuildingFilterDialog.h"

#include <QList>

#include <array>

class QCheckBox;
class QDoubleSpinBox;
class QPushButton;

// The dialog of a 3 x 3 convolution: the "convolve matrix" of nine
// spinners (object names "kernelSpinner0".."kernelSpinner8", row by row;
// 0.111 each at start), "preserve alpha" ("preserveAlphaBox", checked) and
// the presets "  blur  ", "  sharpen  " and "  edge detection  "
// ("blurButton", "sharpenButton", "edgeButton"), which write their kernel
// into the spinners and make one primitive of it.
class ConvolveMatrixDialog : public RebuildingFilterDialog
{
    Q_OBJECT

public:
    explicit ConvolveMatrixDialog(QWidget *owner);

    QDoubleSpinBox *kernelSpinner(int index) const { return m_kernel.at(std::size_t(index)); }
    QCheckBox *preserveAlphaBox() const { return m_preserveAlpha; }
    QPushButton *presetButton(int index) const { return m_presets.at(std::size_t(index)); }

protected:
    FilterParamPtr buildPrimitive() const override;

private:
    QWidget *buildParameterPanel();
    // Writes kernel into the spinners without reacting, then one rebuild.
    void applyPreset(const QList<float> &kernel);

    std::array<QDoubleSpinBox *, 9> m_kernel{};
    QCheckBox *m_preserveAlpha;
    std::array<QPushButton *, 3> m_presets{};
};
