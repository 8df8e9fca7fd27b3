#pragma once

#include "action/DrawAction.h"
#include "action/OverlayFeedback.h"
#include "paint/PaintAgent.h"

#include <QColor>
#include <QList>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QString>

// The gradient paint tool: a left drag from the gradient's start point to
// its end point, with a guide line and the line's length and tilt in the
// message line; on the release the topmost unlocked element under the
// spanned rectangle (every member of a group) gets a linear or radial
// gradient from start to end, in its own coordinates, as its fill and/or
// outline paint: one undoable edit. The option panel sets the kind, the
// stops and the rest.
class GradientPaintAction : public DrawAction
{
    Q_OBJECT

public:
    static QString key();
    static QString tooFewColorsMessage();
    // The gradient kind that is linear; every other one is radial.
    static constexpr int LINEAR = 1;
    static QColor guideColor();

    GradientPaintAction();

    QString getActionName() const override { return key(); }
    DrawAction *getEditorOwner() override { return this; }
    QString getDescription() const override;
    // As the base (the panel registered on the first activation), then the
    // property panel is hidden.
    void activate(CanvasPanel *canvas, UndoManager *undoManager) override;
    // The guide line comes off; a drag in progress ends.
    void finishAction() override;
    // Nothing: a drag in progress goes on.
    void resetAction() override;
    // The guide line comes off, then as the base.
    void deactivate() override;
    void mouseDragged(const CMouseEvent &event) override;
    void mousePressed(const CMouseEvent &event) override;
    void mouseReleased(const CMouseEvent &event) override;

    // The gradient from `start` to `end` (element coordinates) with the
    // tool's settings; null when it cannot be made.
    PaintAgentPtr makePaint(const QPointF &start, const QPointF &end) const;

    bool isApplyToFill() const { return applyToFill; }
    void setApplyToFill(bool on) { applyToFill = on; }
    bool isApplyToBrush() const { return applyToBrush; }
    void setApplyToBrush(bool on) { applyToBrush = on; }
    int getGradientType() const { return gradientType; }
    void setGradientType(int type) { gradientType = type; }
    int getCycleMethod() const { return cycleMethod; }
    void setCycleMethod(int method) { cycleMethod = method; }
    const QList<QColor> &getGradientColors() const { return gradientColors; }
    void setGradientColors(const QList<QColor> &colors) { gradientColors = colors; }
    const QList<float> &getGradientFractions() const { return gradientFractions; }
    void setGradientFractions(const QList<float> &fractions) { gradientFractions = fractions; }
    float getFocus() const { return focus; }
    void setFocus(float factor) { focus = factor; }
    bool isUseSRGB() const { return useSRGB; }
    void setUseSRGB(bool on) { useSRGB = on; }
    bool isDragging() const { return dragging; }
    const QRect &getRegion() const { return region; }

private:
    void showStatus();
    void computeRegion();
    void applyGradient();
    // The records of painting the element (each member of a group, first to
    // last); an element whose transform cannot be inverted is left as it is.
    void paintElement(const XComponentPtr &element, QList<UndoAtomPtr> &atoms);

    bool applyToFill = true;
    bool applyToBrush = false;
    int gradientType = 0;
    int cycleMethod = 1;
    QList<QColor> gradientColors;
    QList<float> gradientFractions;
    float focus = 0.0f;
    bool useSRGB = true;
    QPoint start;
    QPoint end;
    QRect region;
    bool dragging = false;
    float lastViewX = 0.0f;
    float lastViewY = 0.0f;
    OverlayFeedback guide;
    QString distanceText;
    QString tiltText;
    QString degreeText;
    QString statusText;
};
