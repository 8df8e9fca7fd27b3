#pragma once

#include "filter/CompositeRule.h"
#include "filter/Light.h"
#include "filter/gui/FilterDialog.h"

#include <array>

class CompKPanel;
class LightPanel;
class PreviewLabel;
class QDoubleSpinBox;
class QGridLayout;
class QRadioButton;
class QStackedWidget;

// The common part of the diffuse and specular lighting dialogs. Their
// product is a compound of the lighting primitive (input from the in/out
// panel, a fresh "lighting_" result name) and a composite of its result
// with the second input, by the rule of the CompKPanel (arithmetic 0, 1, 1,
// 0 at start), whose result name is the in/out panel's. The product is made
// anew after every change and on "  Ok  ".
//
// The light is chosen with "spot light", "point light" (at start) and
// "distant light" (object names "spotButton", "pointButton",
// "distantButton"); each kind's panel is made when first chosen and kept.
// "Surface Scale " is "surfaceScaleSpinner".
class LightingDialog : public FilterDialog
{
    Q_OBJECT

public:
    enum LightKind { Spot, Point, Distant };

    PreviewLabel *getOutputPreviewLabel() const override { return m_outputLabel; }
    PreviewLabel *getInputPreviewLabel() const override { return m_inputLabel; }
    int getResult() const override { return storedResult(); }
    // The product as last rebuilt.
    FilterParamPtr getFilterPrimitive() override { return m_product; }

    void propertyChanged(const QString &name, const QVariant &oldValue, const QVariant &newValue) override;

    const LightPtr &getCurrentLight() const { return m_light; }
    QRadioButton *lightKindButton(LightKind kind) const { return m_kindButtons.at(std::size_t(kind)); }
    // The kind's panel; null before it was first chosen.
    LightPanel *lightPanel(LightKind kind) const { return m_panels.at(std::size_t(kind)); }
    CompKPanel *compKPanel() const { return m_compK; }
    QDoubleSpinBox *surfaceScaleSpinner() const { return m_surfaceScale; }

protected:
    LightingDialog(QWidget *owner, const QString &title, const QString &description);

    // The lighting primitive of the kind from the spinners and light.
    virtual FilterParamPtr makeLighting(const LightPtr &light) const = 0;
    double surfaceScale() const;
    // Adds a labelled spinner to the parameter rows; rebuilds on its changes
    // unless rebuildsItself.
    void addParameter(const QString &label, QDoubleSpinBox *spinner, bool rebuildsItself = false);
    // A new product and a new output preview.
    void changed();
    // Lays the dialog out and builds the first product (the subclass calls
    // it at the end of its constructor).
    void finish();
    bool commitWidgets() override;

private:
    void rebuildPrimitive();
    void chooseLightKind(LightKind kind);
    LightPanel *makePanel(LightKind kind);

    QString m_title;
    QString m_description;
    PreviewLabel *m_outputLabel;
    PreviewLabel *m_inputLabel;
    LightPtr m_light;
    CompositeRule m_rule;
    FilterParamPtr m_product;
    QWidget *m_parameters;
    QGridLayout *m_parameterRows;
    QDoubleSpinBox *m_surfaceScale;
    std::array<QRadioButton *, 3> m_kindButtons{};
    std::array<LightPanel *, 3> m_panels{};
    QStackedWidget *m_area;
    CompKPanel *m_compK;
};
