/*
 * Keeps the merge last announced by the node panel as the dialog's primitive and refreshes the
 * preview on each announcement.
 */
#include "filter/gui/MergeDialog.h"

#include "filter/gui/MergeNodePanel.h"
#include "filter/gui/PreviewLabel.h"

MergeDialog::MergeDialog(QWidget *owner)
    : FilterDialog(owner), m_outputLabel(new PreviewLabel(this)), m_inputLabel(new PreviewLabel(this)),
      m_nodePanel(new MergeNodePanel)
{
    setResult(-1);
    setInOutPanel(m_nodePanel);
    buildLayout(QStringLiteral("Merge Filter"), nullptr);
    frameInOutHolder(QSize(400, 130));
    connect(m_nodePanel, &MergeNodePanel::mergeNodesChanged, this, &MergeDialog::nodesChanged);
    adjustSize();
    centerOnScreen();
}

void MergeDialog::nodesChanged(const std::shared_ptr<MergeParam> &primitive)
{
    // Stored before the preview is updated, so getFilterPrimitive already answers the new merge,
    // or null after a reset.
    m_primitive = primitive;
    updatePreview();
}
