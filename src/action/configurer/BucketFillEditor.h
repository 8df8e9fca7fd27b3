#pragma once

#include "action/configurer/ActionEditor.h"
#include "paint/PaintAgent.h"

#include <QPointer>
#include <QString>

class AbstractPaintAction;
class QDoubleSpinBox;
class QLabel;
class QPushButton;

// The option panel shared by the paint tools: the current paint (none means
// no paint) with a sample of it, and its opacity. The paint is chosen with
// the panel's own paint chooser; the bound tool gets the paint and opacity
// on binding and on every change of either. One instance for the program.
class BucketFillEditor : public ActionEditor
{
    Q_OBJECT

public:
    // The key of the panel's paint chooser among the shared dialogs.
    static const QString CHOOSER_KEY;
    static constexpr int SAMPLE_SIZE = 20;

    // Made on first use; the tool-editor registry owns it once registered.
    static BucketFillEditor *getInstance();
    // The paint the panel starts with.
    static QColor initialColor();

    // The tool must be a paint tool; it gets the current paint and opacity.
    void setAssociatedAction(DrawAction *tool) override;

    const PaintAgentPtr &getPaint() const { return currentPaint; }
    float getOpacity() const { return opacity; }
    // The paint (null: none) is shown in the sample; the tool keeps its own.
    void setPaint(const PaintAgentPtr &paint);
    // The spinner shows the opacity; its change gives it to the tool.
    void setOpacity(float value);

    QPushButton *chooseButton() const { return m_choose; }
    QLabel *sampleLabel() const { return m_sample; }
    QDoubleSpinBox *opacitySpinner() const { return m_spinner; }
    // The sample image of a paint at an opacity; a null image for no paint.
    static QImage sampleImage(const PaintAgentPtr &paint, float opacity);

private:
    explicit BucketFillEditor(QWidget *parent = nullptr);

    // The paint chooser; the choice becomes the current paint and opacity
    // and goes to the tool.
    void choosePaint();
    void opacityChanged(double value);
    void redrawSample();

    PaintAgentPtr currentPaint;
    float opacity = 1.0f;
    QPointer<AbstractPaintAction> m_tool;
    QPushButton *m_choose;
    QLabel *m_sample;
    QDoubleSpinBox *m_spinner;
};
