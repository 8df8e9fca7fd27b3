/*
 * Answers a filter primitive made from the subclass's widgets and completed from the in/out panel,
 * keeping the latest in m_current.
 */
#include "filter/gui/RebuildingFilterDialog.h"

#include "filter/gui/InOutPanel.h"
#include "filter/gui/PreviewLabel.h"

RebuildingFilterDialog::RebuildingFilterDialog(QWidget *owner, bool twoInputs)
    : FilterDialog(owner), m_outputLabel(new PreviewLabel(this)), m_inputLabel(new PreviewLabel(this)),
      m_twoInputs(twoInputs)
{
    setResult(-1);
    auto *panel = new InOutPanel(this);
    if (twoInputs)
        panel->showIn2();
    setInOutPanel(panel);
}

FilterParamPtr RebuildingFilterDialog::getFilterPrimitive()
{
    FilterParamPtr primitive = buildPrimitive();
    // When the subclass can build nothing, the previous primitive stays current.
    if (!primitive)
        return m_current;
    completeFromPanel(*primitive, m_twoInputs);
    m_current = primitive;
    return m_current;
}

void RebuildingFilterDialog::widgetsChanged()
{
    // Without a preview object there is nothing to redraw, and the call serves just to renew
    // m_current.
    if (getPreviewObject())
        updatePreview();
    else
        getFilterPrimitive();
}

bool RebuildingFilterDialog::commitWidgets()
{
    getFilterPrimitive();
    return true;
}
