/*
 * Edits a Gaussian blur through two spinners, one per axis. The constructor sets a start
 * primitive, lays out the dialog and only then connects the spinners, so that building it triggers
 * no rebuild; later changes go through widgetsChanged.
 */
#include "filter/gui/GaussianBlurDialog.h"

#include "filter/GaussianBlurParam.h"
#include "filter/gui/SpinnerPairPanel.h"

#include <QDoubleSpinBox>

GaussianBlurDialog::GaussianBlurDialog(QWidget *owner)
    : RebuildingFilterDialog(owner, false),
      m_dx(SpinnerPairPanel::realSpinner(2.0, 0.1, 50.0, 0.5, 1, QStringLiteral("dxSpinner"))),
      m_dy(SpinnerPairPanel::realSpinner(2.0, 0.1, 50.0, 0.5, 1, QStringLiteral("dySpinner")))
{
    // Has to match the spinners' start value of 2.0, since no spinner signal has set the primitive
    // yet.
    setCurrentPrimitive(std::make_shared<GaussianBlurParam>(2.0, 2.0));
    buildLayout(QStringLiteral("Gaussian Blur Filter"),
                new SpinnerPairPanel(QStringLiteral("standard deviation"), QStringLiteral("dx "), m_dx,
                                     QStringLiteral("  dy "), m_dy, this));
    // Connected once the start values are in.
    for (QDoubleSpinBox *spinner : {m_dx, m_dy})
        connect(spinner, &QDoubleSpinBox::valueChanged, this, [this] { widgetsChanged(); });
    adjustSize();
    centerOnScreen();
}

// Reads both spinners into a new object on each call, so a primitive handed out earlier keeps its
// values.
FilterParamPtr GaussianBlurDialog::buildPrimitive() const
{
    return std::make_shared<GaussianBlurParam>(m_dx->value(), m_dy->value());
}
