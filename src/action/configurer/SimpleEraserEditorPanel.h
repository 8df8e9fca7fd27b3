#pragma once

#include "action/configurer/ActionEditor.h"
#include "paint/PaintAgent.h"

#include <QPointer>

class CutModeBox;
class IconToggle;
class QDoubleSpinBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;
class SimpleEraserTool;

// The eraser's option panel: freehand or straight cutter line, the cut
// mode, the cutter's width and end, the mask paints of the fill and the
// outline, and the opacity of the masks. The width and the end are the
// eraser tools' shared settings; the rest goes to the bound tool through
// setCutOptions. The mode decides what is offered: the end for the cutting
// modes, the mask paints (the ones the mode uses) and the opacity for the
// masking ones.
//
// One instance (getInstance), owned by the ToolEditorRegistry once
// registered.
class SimpleEraserEditorPanel : public ActionEditor
{
    Q_OBJECT

public:
    static SimpleEraserEditorPanel *getInstance();

    // A tool other than the eraser is ignored; the eraser gets the panel's
    // cut options.
    void setAssociatedAction(DrawAction *tool) override;
    QSize sizeHint() const override { return {550, 28}; }

    float getWidth() const { return m_widthValue; }
    float getOpacity() const { return m_opacityValue; }
    int getMode() const { return m_mode; }
    const PaintAgentPtr &getFillMask() const { return m_fillMask; }
    const PaintAgentPtr &getBrushMask() const { return m_brushMask; }

    IconToggle *freehandToggle() const { return m_freehand; }
    IconToggle *straightToggle() const { return m_straight; }
    CutModeBox *modeBox() const { return m_modeBox; }
    QSpinBox *widthSpinner() const { return m_width; }
    QLabel *endLabel() const { return m_endLabel; }
    QRadioButton *roundButton() const { return m_round; }
    QRadioButton *flatButton() const { return m_flat; }
    QPushButton *fillMaskButton() const { return m_fillMaskButton; }
    QPushButton *brushMaskButton() const { return m_brushMaskButton; }
    QLabel *opacityLabel() const { return m_opacityLabel; }
    QDoubleSpinBox *opacitySpinner() const { return m_opacity; }

private:
    explicit SimpleEraserEditorPanel(QWidget *parent = nullptr);

    void modeChosen();
    // The chooser for one of the mask paints (the fill's when fillMask).
    void chooseMask(bool fillMask);
    void showSample(QPushButton *button, const PaintAgentPtr &paint);
    void sendCutOptions();

    IconToggle *m_freehand;
    IconToggle *m_straight;
    CutModeBox *m_modeBox;
    QSpinBox *m_width;
    QLabel *m_endLabel;
    QRadioButton *m_round;
    QRadioButton *m_flat;
    QPushButton *m_fillMaskButton;
    QPushButton *m_brushMaskButton;
    QLabel *m_opacityLabel;
    QDoubleSpinBox *m_opacity;

    float m_widthValue = 36.0f;
    float m_opacityValue = 1.0f;
    int m_mode = 2;
    PaintAgentPtr m_fillMask;
    PaintAgentPtr m_brushMask;
    QPointer<SimpleEraserTool> m_tool;
};
