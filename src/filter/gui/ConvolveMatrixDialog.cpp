/*
 * Edits a 3 x 3 kernel and an alpha flag and turns them into a convolution primitive. A spinner
 * edit or a toggle of the check box calls widgetsChanged() directly, while a preset writes all
 * nine values silently and calls it once. buildPrimitive reads the widgets afresh, so they are the
 * only store of the parameters.
 */
#include "filter/gui/ConvolveMatrixDialog.h"

#include "filter/ConvolveMatrixParam.h"
#include "filter/gui/MatrixSpinBox.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

constexpr float ninth = 1.0f / 9.0f;

struct Preset
{
    const char *text;
    const char *objectName;
    QList<float> kernel;
};

// Each kernel lists its weights in the order of the spinners. The sharpen weights add up to 1 (5 -
// 4) and those of edge detection to 0 (4 - 4), which leaves nothing of an evenly coloured area.
const std::array<Preset, 3> &presets()
{
    static const std::array<Preset, 3> table{{
        {"  blur  ", "blurButton", {ninth, ninth, ninth, ninth, ninth, ninth, ninth, ninth, ninth}},
        {"  sharpen  ", "sharpenButton", {0, -1, 0, -1, 5, -1, 0, -1, 0}},
        {"  edge detection  ", "edgeButton", {0, -1, 0, -1, 4, -1, 0, -1, 0}},
    }};
    return table;
}

} // namespace

ConvolveMatrixDialog::ConvolveMatrixDialog(QWidget *owner)
    : RebuildingFilterDialog(owner, false), m_preserveAlpha(new QCheckBox(QStringLiteral("preserve alpha")))
{
    for (std::size_t i = 0; i < m_kernel.size(); ++i) {
        auto *spinner = new MatrixSpinBox(0.111, -10.0, 10.0, 0.1, QSize(45, 22));
        spinner->setObjectName(QStringLiteral("kernelSpinner%1").arg(i));
        m_kernel[i] = spinner;
        connect(spinner, &QDoubleSpinBox::valueChanged, this, [this] { widgetsChanged(); });
    }
    m_preserveAlpha->setObjectName(QStringLiteral("preserveAlphaBox"));
    m_preserveAlpha->setChecked(true);
    connect(m_preserveAlpha, &QCheckBox::toggled, this, [this] { widgetsChanged(); });
    for (std::size_t i = 0; i < presets().size(); ++i) {
        const Preset &preset = presets()[i];
        auto *button = new QPushButton(QString::fromLatin1(preset.text));
        button->setObjectName(QString::fromLatin1(preset.objectName));
        // Keeps Enter in a spinner from pressing a preset and overwriting the kernel.
        button->setAutoDefault(false);
        m_presets[i] = button;
        connect(button, &QPushButton::clicked, this, [this, i] { applyPreset(presets()[i].kernel); });
    }
    getFilterPrimitive();
    // Has to come before buildLayout, which reads both sizes while it builds the preview row.
    setPreviewGeometry(QSize(280, 120), QSize(100, 100));
    buildLayout(QStringLiteral("Convolve Matrix Filter"), buildParameterPanel());
    centerOnScreen();
    adjustSize();
}

QWidget *ConvolveMatrixDialog::buildParameterPanel()
{
    auto *panel = new QWidget(this);
    auto *matrix = new QGroupBox(QStringLiteral("convolve matrix"), panel);
    auto *cells = new QGridLayout(matrix);
    cells->setSpacing(2);
    // Index 5, for example, lands in row 1, column 2.
    for (int i = 0; i < 9; ++i)
        cells->addWidget(m_kernel[std::size_t(i)], i / 3, i % 3);

    auto *side = new QVBoxLayout;
    side->addWidget(m_preserveAlpha);
    for (QPushButton *button : m_presets)
        side->addWidget(button);
    side->addStretch();

    auto *layout = new QHBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(matrix);
    layout->addLayout(side);
    return panel;
}

// The kernel must hold at least nine values, one for each spinner.
void ConvolveMatrixDialog::applyPreset(const QList<float> &kernel)
{
    for (std::size_t i = 0; i < m_kernel.size(); ++i) {
        // Without the blocker each changed spinner would start a rebuild from a half-written
        // kernel. It lasts for one pass of the loop, so later edits by the user are noticed again.
        const QSignalBlocker updating(m_kernel[i]);
        m_kernel[i]->setValue(double(kernel.at(qsizetype(i))));
    }
    widgetsChanged();
}

FilterParamPtr ConvolveMatrixDialog::buildPrimitive() const
{
    QList<float> kernel;
    for (const QDoubleSpinBox *spinner : m_kernel)
        kernel.append(float(spinner->value()));
    auto primitive = std::make_shared<ConvolveMatrixParam>(3, 3, kernel, 0.0f);
    primitive->setPreserveAlpha(m_preserveAlpha->isChecked());
    return primitive;
}
