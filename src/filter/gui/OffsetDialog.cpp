/*
 * Turns two spinners into an OffsetParam, made anew from both values whenever either changes. The
 * primitive set at construction repeats the spinners' start value of 4.0, so the two agree before
 * the first edit.
 */
#include "filter/gui/OffsetDialog.h"

#include "filter/OffsetParam.h"
#include "filter/gui/SpinnerPairPanel.h"

#include <QDoubleSpinBox>

OffsetDialog::OffsetDialog(QWidget *owner)
    : RebuildingFilterDialog(owner, false),
      m_dx(SpinnerPairPanel::realSpinner(4.0, -5000.0, 5000.0, 1.0, 1, QStringLiteral("dxSpinner"))),
      m_dy(SpinnerPairPanel::realSpinner(4.0, -5000.0, 5000.0, 1.0, 1, QStringLiteral("dySpinner")))
{
    setCurrentPrimitive(std::make_shared<OffsetParam>(4.0, 4.0));
    buildLayout(QStringLiteral("Offset Filter"), new SpinnerPairPanel(QStringLiteral("offset"), QStringLiteral("dx "),
                                                                      m_dx, QStringLiteral("  dy "), m_dy, this));
    // The start values are already in place, so connecting here causes no rebuild during
    // construction.
    for (QDoubleSpinBox *spinner : {m_dx, m_dy})
        connect(spinner, &QDoubleSpinBox::valueChanged, this, [this] { widgetsChanged(); });
    adjustSize();
    centerOnScreen();
}

FilterParamPtr OffsetDialog::buildPrimitive() const
{
    return std::make_shared<OffsetParam>(m_dx->value(), m_dy->value());
}
