#pragma once

#include "filter/CompositeRule.h"
#include "filter/gui/FilterDialog.h"

class CompKPanel;
class QCheckBox;
class QDoubleSpinBox;
class QRadioButton;
class QSpinBox;

// The dialog of a turbulence noise combined with the second input: its
// primitive is a compound "Turbulence" of the noise (result "turbulence",
// first input from the in/out panel) and a composite of the noise with the
// second input by the operator panel's rule ("in" at start), which takes
// the typed result name. Every change makes a new compound.
// Object names: "baseFrequencyXSpinner", "baseFrequencyYSpinner",
// "numOctavesSpinner", "seedSpinner", "fractalNoiseButton",
// "turbulenceButton", "stitchBox".
class TurbulenceDialog : public FilterDialog
{
    Q_OBJECT

public:
    explicit TurbulenceDialog(QWidget *owner);

    PreviewLabel *getOutputPreviewLabel() const override { return m_outputLabel; }
    PreviewLabel *getInputPreviewLabel() const override { return m_inputLabel; }
    int getResult() const override { return storedResult(); }
    // The compound as last built.
    FilterParamPtr getFilterPrimitive() override { return m_current; }

    CompKPanel *rulePanel() const { return m_rulePanel; }

public slots:
    // "InOutChanged" rebuilds and updates the preview.
    void propertyChanged(const QString &name, const QVariant &oldValue, const QVariant &newValue) override;

protected:
    bool commitWidgets() override;

private:
    QWidget *buildParameterPanel();
    void rebuild();
    void changed();

    PreviewLabel *m_outputLabel;
    PreviewLabel *m_inputLabel;
    QDoubleSpinBox *m_frequencyX;
    QDoubleSpinBox *m_frequencyY;
    QSpinBox *m_octaves;
    QSpinBox *m_seed;
    QRadioButton *m_fractalNoise;
    QRadioButton *m_turbulence;
    QCheckBox *m_stitch;
    CompKPanel *m_rulePanel;
    CompositeRule m_rule;
    FilterParamPtr m_current;
};
