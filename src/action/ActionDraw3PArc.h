#pragma once

#include "action/ActionToDrawNew.h"

#include <QString>
#include <QTransform>

// The three-point tool: the first click fixes the anchor P0, the second
// the baseline P0-P1 (its length and tilt), the third the last dimension
// and creates the shape. Between the clicks the shape follows the pointer.
// It draws an open arc, a chord or a pie of the circle (or ellipse) about
// P0 that starts on the baseline, or an ellipse, a rectangle or a rounded
// rectangle standing on the baseline on the pointer's side.
class ActionDraw3PArc : public ActionToDrawNew
{
    Q_OBJECT

public:
    static constexpr int OPEN_ARC = 0;
    static constexpr int CHORD = 1;
    static constexpr int PIE = 2;
    static constexpr int ELLIPSE = 10;
    static constexpr int RECTANGLE = 11;
    static constexpr int ROUND_RECTANGLE = 12;
    static constexpr float DEFAULT_CORNER_ARC = 15.0f;

    static QString key();

    ActionDraw3PArc() = default;

    QString getActionName() const override { return key(); }
    DrawAction *getEditorOwner() override { return this; }
    QString getDescription() const override;

    // Any kind but the arcs, the ellipse and the rounded rectangle draws a
    // rectangle.
    void setShapeKind(int kind) { shapeKind = kind; }
    int getShapeKind() const { return shapeKind; }
    // The corner arcs' width and height (diameters) of the rounded
    // rectangle.
    void setCornerArc(float width, float height);
    float getCornerArcWidth() const { return cornerArcWidth; }
    float getCornerArcHeight() const { return cornerArcHeight; }
    // Arcs only: both radii are the baseline's length; else the second is
    // the pointer's distance from P0.
    void setCircular(bool on) { circular = on; }
    bool isCircular() const { return circular; }
    // The presses taken in the current gesture (0 to 2).
    int getClickPhase() const { return clickPhase; }
    float getLastExtent() const { return lastExtent; }

    // The direction from P0 to (x, y) in degrees, counter-clockwise on
    // screen, in [-180, 180]; 0 at P0.
    double angleFrom(double x, double y) const;

    void commitObject() override;
    void resetAction() override;
    void mouseClicked(const CMouseEvent &event) override;
    void mouseDragged(const CMouseEvent &event) override;
    void mouseMoved(const CMouseEvent &event) override;
    void mousePressed(const CMouseEvent &event) override;
    void mouseReleased(const CMouseEvent &event) override;

protected:
    ActionEditor *createEditor() override;

private:
    // The shape of the current kind for the pointer at (x, y), built with
    // P0 at the origin and the baseline along +x, with its status text.
    DragStep buildShape(float x, float y);
    DragStep buildArc(double baseline, double sweep, double radius, double distance);
    DragStep buildRectangle(double baseline, double radius, double offset, bool rounded);
    DragStep buildEllipse(double baseline, double radius, double offset);
    // The extent for the raw sweep, kept continuous with the last one.
    float unwrapExtent(float sweep, double baseline) const;
    void startGesture(int x, int y);
    void updatePreview(float x, float y);
    // The anchor mark and the baseline on the overlay.
    void toggleAnchorMark();
    void toggleBaseline();
    void removeGuides();

    int shapeKind = OPEN_ARC;
    float cornerArcWidth = DEFAULT_CORNER_ARC;
    float cornerArcHeight = DEFAULT_CORNER_ARC;
    bool circular = true;
    int clickPhase = 0;
    int p0x = 0;
    int p0y = 0;
    int p1x = 0;
    int p1y = 0;
    float lastExtent = 0.0f;
    QTransform rotation;
    bool m_anchorShown = false;
    bool m_baselineShown = false;
};
