#pragma once

#include "filter/gui/FilterDialog.h"

// A filter dialog whose current primitive is made anew from all its widget
// values: on every widget change (which then updates the preview), on each
// getFilterPrimitive and on "  Ok  ". A primitive once answered is never
// changed, so a preview worker may read it. The subclass supplies
// buildPrimitive and its widgets, and calls widgetsChanged on each change.
class RebuildingFilterDialog : public FilterDialog
{
    Q_OBJECT

public:
    PreviewLabel *getOutputPreviewLabel() const override { return m_outputLabel; }
    PreviewLabel *getInputPreviewLabel() const override { return m_inputLabel; }
    int getResult() const override { return storedResult(); }
    // A new primitive from the widgets, completed from the in/out panel.
    FilterParamPtr getFilterPrimitive() override;

    // The primitive last made (the kind's defaults before any).
    const FilterParamPtr &currentPrimitive() const { return m_current; }

protected:
    // twoInputs: the kind reads a second input (the panel shows it).
    RebuildingFilterDialog(QWidget *owner, bool twoInputs);

    // A new primitive of the kind from the widget values.
    virtual FilterParamPtr buildPrimitive() const = 0;
    // Sets the current primitive (the kind's defaults, at construction).
    void setCurrentPrimitive(const FilterParamPtr &primitive) { m_current = primitive; }
    // A widget changed: a new primitive and a new output preview.
    void widgetsChanged();
    bool commitWidgets() override;

private:
    PreviewLabel *m_outputLabel;
    PreviewLabel *m_inputLabel;
    FilterParamPtr m_current;
    bool m_twoInputs;
};
