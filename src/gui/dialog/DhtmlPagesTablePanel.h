#pragma once

#include "gui/dialog/PageRowsTablePanel.h"
#include "page/PresentationModel.h"

class DhtmlPagesTableModel;

// The pages table of the slide-show export options over a
// DhtmlPagesTableModel of the presentation, 550 wide.
class DhtmlPagesTablePanel : public PageRowsTablePanel
{
    Q_OBJECT

public:
    static constexpr int VIEW_WIDTH = 550;

    explicit DhtmlPagesTablePanel(const PresentationModelPtr &presentation, QWidget *parent = nullptr);

    DhtmlPagesTableModel *getModel() const { return m_model; }

private:
    DhtmlPagesTableModel *m_model;
};
