#pragma once

#include "filter/MergeParam.h"
#include "filter/gui/FilterDialog.h"

class MergeNodePanel;

// The dialog of a merge: its in/out panel is a MergeNodePanel, and its
// primitive is the merge last announced by that panel (none before the
// first source or after "reset"; confirming then adds nothing).
class MergeDialog : public FilterDialog
{
    Q_OBJECT

public:
    explicit MergeDialog(QWidget *owner);

    PreviewLabel *getOutputPreviewLabel() const override { return m_outputLabel; }
    PreviewLabel *getInputPreviewLabel() const override { return m_inputLabel; }
    int getResult() const override { return storedResult(); }
    FilterParamPtr getFilterPrimitive() override { return m_primitive; }

    MergeNodePanel *nodePanel() const { return m_nodePanel; }

private:
    void nodesChanged(const std::shared_ptr<MergeParam> &primitive);

    PreviewLabel *m_outputLabel;
    PreviewLabel *m_inputLabel;
    MergeNodePanel *m_nodePanel;
    std::shared_ptr<MergeParam> m_primitive;
};
