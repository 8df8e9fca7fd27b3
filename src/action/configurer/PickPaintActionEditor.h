#pragma once

#include "action/configurer/ActionEditor.h"
#include "paint/PaintAgent.h"

#include <QPointer>

class ActionPickPaint;
class QCheckBox;
class QLabel;

// The paint picker's option panel: whether the picker takes outline
// (brush) paints, fill paints or both, and a sample of the paint last
// picked with its rgba text.
class PickPaintActionEditor : public ActionEditor
{
    Q_OBJECT

public:
    static constexpr int SAMPLE_SIZE = 18;

    explicit PickPaintActionEditor(QWidget *parent = nullptr);

    // The tool must be the paint picker; it takes both flags and reports
    // its picks to this panel.
    void setAssociatedAction(DrawAction *tool) override;
    // The sample shows the paint at the opacity over white; the text the
    // rgba of a colour paint (alpha times opacity), empty for any other.
    void showPickedPaint(float opacity, const PaintAgentPtr &paint);

    bool isPickBrush() const { return pickBrush; }
    bool isPickFill() const { return pickFill; }
    QCheckBox *brushBox() const { return m_brush; }
    QCheckBox *fillBox() const { return m_fill; }
    QLabel *sampleLabel() const { return m_sample; }
    QLabel *textLabel() const { return m_text; }

private:
    bool pickBrush = true;
    bool pickFill = true;
    QPointer<ActionPickPaint> m_tool;
    QCheckBox *m_brush;
    QCheckBox *m_fill;
    QLabel *m_sample;
    QLabel *m_text;
};
