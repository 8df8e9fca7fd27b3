#pragma once

#include "action/configurer/ActionEditor.h"

#include <QList>
#include <QPointer>
#include <QStringList>

class ActionDrawDimensionLine;
class IconToggle;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QSpinBox;

// The dimension line tool's option panel: the kind of dimension, where the
// label sits and what it shows (the measure with its unit suffix and
// precision, or a text of the user's own), the drawing scale between page
// pixels and real units, and the lengths of the extension lines' overshoot
// and of the tail.
//
// One instance (getInstance), owned by the ToolEditorRegistry once
// registered. It follows the program's measurement unit: every unit change
// calls setUnit.
class DimensionLineEditorPanel : public ActionEditor
{
    Q_OBJECT

public:
    static constexpr int KIND_COUNT = 7;

    static DimensionLineEditorPanel *getInstance();
    ~DimensionLineEditorPanel() override;

    // A tool other than the dimension line tool is ignored.
    void setAssociatedAction(DrawAction *tool) override;
    // The unit the scale is given in (0 pixel, 1 inch, 2 centimetre, 3
    // point; any other is taken as pixel): the unit label shows it and the
    // bound tool's scale becomes the spinner's value per pixels of the unit.
    void setUnit(int type);
    int getUnitType() const { return m_unitType; }

    static const QStringList &lengthSuffixes();
    static const QStringList &angleSuffixes();

    // The kind toggles, in their order on the panel.
    const QList<IconToggle *> &kindToggles() const { return m_kinds; }
    QComboBox *locationBox() const { return m_location; }
    QCheckBox *autoLabelBox() const { return m_autoLabel; }
    QLineEdit *labelField() const { return m_labelField; }
    QLabel *unitLabel() const { return m_unitLabel; }
    QDoubleSpinBox *scaleSpinner() const { return m_scale; }
    QComboBox *suffixBox() const { return m_suffix; }
    QComboBox *precisionBox() const { return m_precision; }
    QSpinBox *marginSpinner() const { return m_margin; }
    QSpinBox *tailSpinner() const { return m_tail; }

private:
    explicit DimensionLineEditorPanel(QWidget *parent = nullptr);

    void kindChosen(int code);
    void fillSuffixes(const QStringList &suffixes);
    void suffixChosen();
    void precisionEntered(const QString &text);

    QList<IconToggle *> m_kinds;
    QComboBox *m_location;
    QCheckBox *m_autoLabel;
    QLineEdit *m_labelField;
    QLabel *m_unitLabel;
    QDoubleSpinBox *m_scale;
    QComboBox *m_suffix;
    QComboBox *m_precision;
    QSpinBox *m_margin;
    QSpinBox *m_tail;
    QPointer<ActionDrawDimensionLine> m_tool;
    int m_unitType = 0;
    int m_unitCallback = -1;
};
