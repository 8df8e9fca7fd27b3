/*
 * Collects a colour matrix from a grid of cells, two spinners and two preset buttons, and
 * remembers which kind of edit came last. Every control ends in edited, which records that kind in
 * m_edit and calls widgetsChanged; buildPrimitive then picks the factory by m_edit. Controls
 * outside the grid first show their matrix in it through showMatrix, with the cells' signals
 * blocked so that the write does not count as a grid edit.
 */
#include "filter/gui/ColorMatrixDialog.h"

#include "filter/gui/MatrixSpinBox.h"
#include "filter/gui/SpinnerPairPanel.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>


namespace {

QList<QList<float>> rows(const ColorMatrixParam::Matrix &m)
{
    QList<QList<float>> list;
    for (const auto &row : m)
        list.append(QList<float>(row.begin(), row.end()));
    return list;
}

} // namespace

ColorMatrixDialog::ColorMatrixDialog(QWidget *owner)
    : RebuildingFilterDialog(owner, false),
      m_saturate(SpinnerPairPanel::realSpinner(1.0, 0.0, 1.0, 0.04, 2, QStringLiteral("saturateSpinner"))),
      m_hueRotate(SpinnerPairPanel::realSpinner(0.0, 0.0, 360.0, 5.0, 1, QStringLiteral("hueRotateSpinner"))),
      m_luminance(new QPushButton(QStringLiteral("  luminance to alpha  "))),
      m_grayScale(new QPushButton(QStringLiteral("  gray scale  ")))
{
    const ColorMatrixParam::Matrix identity = ColorMatrixParam::identityMatrix();
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 5; ++column) {
            // The offsets are whole numbers in units of 0..255.
            QDoubleSpinBox *cell =
                column < 4 ? new MatrixSpinBox(identity[row][column], -5.0, 5.0, 0.05, QSize(45, 20))
                           : new MatrixSpinBox(identity[row][column], -255.0, 255.0, 1.0, QSize(45, 20));
            if (column == 4)
                cell->setDecimals(0);
            cell->setObjectName(QStringLiteral("matrixSpinner%1%2").arg(row).arg(column));
            m_cells[row][column] = cell;
            // Connected after the starting value and the decimals are set, so filling the grid
            // does not count as a first edit and m_edit stays None.
            connect(cell, &QDoubleSpinBox::valueChanged, this, [this] { matrixEdited(); });
        }
    }
    m_saturate->setFixedSize(60, 22);
    m_hueRotate->setFixedSize(60, 22);
    m_luminance->setObjectName(QStringLiteral("luminanceButton"));
    m_grayScale->setObjectName(QStringLiteral("grayScaleButton"));
    for (QPushButton *button : {m_luminance, m_grayScale})
        button->setAutoDefault(false);

    setPreviewGeometry(QSize(280, 140), QSize(120, 120));
    // The cells, spinners and buttons must all exist by now, since buildParameterPanel only places
    // them.
    buildLayout(QStringLiteral("Color Matrix Filter"), buildParameterPanel());

    connect(m_saturate, &QDoubleSpinBox::valueChanged, this, [this](double value) {
        // The grid is written before edited runs, so it already shows the new matrix when the
        // dialog reacts.
        showMatrix(ColorMatrixParam::saturate(float(value))->getMatrix());
        edited(Edit::Saturate);
    });
    connect(m_hueRotate, &QDoubleSpinBox::valueChanged, this, [this](double value) {
        showMatrix(ColorMatrixParam::hueRotate(float(value))->getMatrix());
        edited(Edit::HueRotate);
    });
    connect(m_luminance, &QPushButton::clicked, this, [this] {
        showMatrix(ColorMatrixParam::luminanceToAlpha()->getMatrix());
        edited(Edit::LuminanceToAlpha);
    });
    connect(m_grayScale, &QPushButton::clicked, this, [this] {
        // Each colour output becomes 0.333 times the sum of the three colour inputs: 0.2, 0.4 and
        // 0.6 give about 0.4 in all three. The alpha row and the offsets keep their identity
        // values.
        ColorMatrixParam::Matrix gray = ColorMatrixParam::identityMatrix();
        for (int row = 0; row < 3; ++row)
            for (int column = 0; column < 3; ++column)
                gray[row][column] = 0.333f;
        showMatrix(gray);
        // This preset has no edit kind of its own: its primitive is read back from the cells, so
        // showMatrix has to come first.
        edited(Edit::Matrix);
    });
    centerOnScreen();
    adjustSize();
}

QDoubleSpinBox *ColorMatrixDialog::matrixSpinner(int row, int column) const
{
    // at throws std::out_of_range for a row above 3 or a column above 4; a negative index turns
    // into a huge unsigned one and throws as well.
    return m_cells.at(std::size_t(row)).at(std::size_t(column));
}

QWidget *ColorMatrixDialog::buildParameterPanel()
{
    auto *panel = new QWidget(this);
    auto *grid = new QGroupBox(QStringLiteral("color conversion matrix"), panel);
    auto *cells = new QGridLayout(grid);
    cells->setSpacing(2);
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 5; ++column)
            cells->addWidget(m_cells[row][column], row, column);

    auto *functions = new QHBoxLayout;
    functions->addWidget(new QLabel(QStringLiteral("Saturate"), panel));
    functions->addWidget(m_saturate);
    functions->addWidget(new QLabel(QStringLiteral("  Hue Rotate"), panel));
    functions->addWidget(m_hueRotate);
    functions->addStretch();

    auto *presets = new QHBoxLayout;
    presets->addWidget(m_luminance);
    presets->addWidget(m_grayScale);
    presets->addStretch();

    auto *layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(grid);
    layout->addLayout(functions);
    layout->addLayout(presets);
    return panel;
}

void ColorMatrixDialog::matrixEdited()
{
    edited(Edit::Matrix);
}

void ColorMatrixDialog::edited(Edit edit)
{
    // Set before widgetsChanged, because buildPrimitive chooses its source by m_edit.
    m_edit = edit;
    widgetsChanged();
}

void ColorMatrixDialog::showMatrix(const ColorMatrixParam::Matrix &m)
{
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 5; ++column) {
            // Without the blocker each changed cell would call matrixEdited, setting m_edit to
            // Matrix and reacting to a half-written grid. It lasts for one cell and ends with the
            // loop body.
            const QSignalBlocker updating(m_cells[row][column]);
            // setValue rounds to the cell's decimals and clamps to its range, so the grid can
            // differ slightly from m.
            m_cells[row][column]->setValue(m[row][column]);
        }
    }
}

ColorMatrixParam::Matrix ColorMatrixDialog::gridMatrix() const
{
    ColorMatrixParam::Matrix m = ColorMatrixParam::identityMatrix();
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 5; ++column)
            m[row][column] = float(m_cells[row][column]->value());
    return m;
}

FilterParamPtr ColorMatrixDialog::buildPrimitive() const
{
    switch (m_edit) {
    case Edit::None:
        // Before the first edit there is no primitive, even though the grid already shows the
        // identity.
        return nullptr;
    case Edit::Matrix:
        return ColorMatrixParam::matrix(rows(gridMatrix()));
    case Edit::Saturate:
        // Built from the spinner's value and not from the grid, so rounding in the cells does not
        // reach the primitive.
        return ColorMatrixParam::saturate(float(m_saturate->value()));
    case Edit::HueRotate:
        return ColorMatrixParam::hueRotate(float(m_hueRotate->value()));
    case Edit::LuminanceToAlpha:
        return ColorMatrixParam::luminanceToAlpha();
    }
    return nullptr;
}
