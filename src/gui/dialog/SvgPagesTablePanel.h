#pragma once

#include "gui/dialog/PageRowsTablePanel.h"
#include "page/PresentationModel.h"

class SvgPagesTableModel;

// The pages table of the SVG export options over an SvgPagesTableModel of
// the presentation, 580 wide.
class SvgPagesTablePanel : public PageRowsTablePanel
{
    Q_OBJECT

public:
    static constexpr int VIEW_WIDTH = 580;

    explicit SvgPagesTablePanel(const PresentationModelPtr &presentation, QWidget *parent = nullptr);

    SvgPagesTableModel *getModel() const { return m_model; }

private:
    SvgPagesTableModel *m_model;
};
