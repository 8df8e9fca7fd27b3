#pragma once

#include "action/DrawAction.h"
#include "action/OverlayFeedback.h"
#include "util/GeneralPath.h"
#include "util/NumberFormatter.h"
#include "xcomponent/ArrowStyle.h"

#include <QList>
#include <QPoint>
#include <QPointF>
#include <QString>

#include <memory>
#include <optional>

class XShape;
class XText;

// The dimension line tool: two clicks fix the measured points, a third
// places the dimension line with its label and adds both to the page as one
// undo step. The line element carries the dimension line, the extension
// lines and the arrowheads; the label is a text element showing the measure
// (or a text of the user's own). While the tool is active thin guide lines
// cross the whole page through the pointer.
//
// Kinds: 0 horizontal, 1 vertical, 2 aligned, 3 angle, 4 horizontal or
// vertical by the dominant direction of the pointer, 5 and 6 leaders with an
// arrowhead at the start or the end; any other value draws the aligned kind.
// The angle kind takes four clicks: the vertex, a point on each ray and the
// place of the arc, and adds a third element outlining the two rays.
class ActionDrawDimensionLine : public DrawAction
{
    Q_OBJECT

public:
    static constexpr int HORIZONTAL = 0;
    static constexpr int VERTICAL = 1;
    static constexpr int ALIGNED = 2;
    static constexpr int ANGLE = 3;
    static constexpr int DOMINANT = 4;
    static constexpr int LEADER_START = 5;
    static constexpr int LEADER_END = 6;

    static constexpr int LOCATION_CENTRE = 0;
    static constexpr int LOCATION_ABOVE = 1;
    static constexpr int LOCATION_BELOW = 2;

    static QString key();

    ActionDrawDimensionLine();
    ~ActionDrawDimensionLine() override;

    QString getActionName() const override { return key(); }
    DrawAction *getEditorOwner() override { return this; }
    QString getDescription() const override;
    // Registers the option panel on the first activation and makes the
    // number format of the default locale.
    void activate(CanvasPanel *canvas, UndoManager *undoManager) override;
    // Takes every feedback item off the canvas and forgets the gesture; the
    // kind goes back to the one chosen on the panel.
    void resetAction() override;
    void deactivate() override;
    void finishAction() override;

    void mouseClicked(const CMouseEvent &event) override;
    void mouseDragged(const CMouseEvent &event) override;
    void mouseMoved(const CMouseEvent &event) override;
    void mousePressed(const CMouseEvent &event) override;
    void mouseReleased(const CMouseEvent &event) override;

    // --- Options (the panel's) -------------------------------------------------

    // Any value is kept; it also becomes the chosen kind and picks the
    // arrowheads (start only for 5, end only for 6, both ends otherwise).
    void setKind(int kind);
    // Any value but 1 (above) and 2 (below) is taken as the centre.
    void setLabelLocation(int location);
    void setAngleInRadians(bool on) { angleInRadians = on; }
    // A step of 0 or below is taken as 1.
    void setPrecision(double step);
    void setOvershoot(int length) { overshoot = length; }
    void setScale(double unitsPerPixel) { scale = unitsPerPixel; }
    void setLabelGap(int length) { labelGap = length; }
    void setSuffix(const QString &text) { suffix = text; }
    void setCustomLabel(const QString &text) { customLabel = text; }
    void setAutoLabel(bool on) { autoLabel = on; }

    int getKind() const { return kind; }
    int getChosenKind() const { return chosenKind; }
    int getLabelLocation() const { return labelLocation; }
    bool isAngleInRadians() const { return angleInRadians; }
    double getPrecision() const { return precision; }
    int getOvershoot() const { return overshoot; }
    double getScale() const { return scale; }
    int getLabelGap() const { return labelGap; }
    const QString &getSuffix() const { return suffix; }
    const QString &getCustomLabel() const { return customLabel; }
    bool isAutoLabel() const { return autoLabel; }
    const QList<ArrowStyle> &getMarkers() const { return markers; }

    // --- The gesture ------------------------------------------------------------

    bool isReady() const { return ready; }
    int getClickCount() const { return clickCount; }
    // The line element being built (null between gestures), its shape
    // relative to the first point, and the label template.
    const std::shared_ptr<XShape> &getLine() const { return line; }
    const GeneralPath &getLinePath() const { return linePath; }
    const std::shared_ptr<XText> &getLabel() const { return label; }
    int getLabelWidth() const { return labelWidth; }
    int getLabelHeight() const { return labelHeight; }

    // The direction from the first point to (x, y) in degrees, clockwise
    // positive on screen; 0 on the first point.
    double angleFrom(double x, double y) const;
    // The measure of the pointer at (x, y) for the current kind.
    double measure(double x, double y) const;
    // Sets the label's text for the pointer at m and the measured value and
    // refreshes the label's width and height; answers the text.
    QString labelText(const QPointF &m, double value);
    // The text of an angle label for the value in degrees, its sign kept.
    QString angleLabel(double value) const;

    // The angle kind: the signed sweep of the last step in degrees (clockwise
    // positive), the one fixed by the third click, and the second element.
    double getSweep() const { return sweep; }
    double getKeptSweep() const { return keptSweep; }
    const std::shared_ptr<XShape> &getArcElement() const { return arcElement; }

private:
    void ensureLabel();
    // The label's text, and the width and height it takes.
    void setLabel(const QString &text);
    void startGesture(int x, int y);
    void commit();
    // True for the kinds the aligned builder draws.
    static bool isAlignedKind(int kind);
    // The direction of (dx, dy) in radians, clockwise positive on screen; 0
    // for (0, 0).
    static double directionOf(double dx, double dy);
    QString number(double value) const;

    void updatePreview(float x, float y);
    // The kind's layout of the line and the label for the pointer at m.
    void buildForKind(const QPointF &m);
    void buildHorizontal(const QPointF &m);
    void buildVertical(const QPointF &m);
    void buildAligned(const QPointF &m);
    void buildAngle(const QPointF &m);
    void buildLeader(const QPointF &m);
    // The arc about the first point at the radius from the ray at `start`
    // over `extent` (degrees, clockwise positive), in two halves with the
    // rays' pieces between them.
    static GeneralPath angleArc(double radius, double start, double extent, const GeneralPath &rays);
    // The label's placement: a translation to (x, y), or the rotation by
    // theta radians about its origin with the origin then moved to (x, y).
    void placeLabel(double x, double y, double theta = 0.0);

    // The label's line height: its font's ascent plus descent.
    double lineHeight() const;

    // The page guides through the pointer (none outside the page).
    void showGuides(float x, float y);
    void showPreview();
    void eraseFeedback();
    void toggleHandle();

    static constexpr int STATUS_CAPACITY = 120;

    QString status;
    bool ready = true;
    QPoint p1;
    QPoint p2;
    QPointF lastMouse;
    // The angle kind's state.
    double sweep = 0.0;
    double keptSweep = 0.0;
    double firstRayAngle = 0.0;
    double secondRayAngle = 0.0;
    QPoint p3;
    std::shared_ptr<XShape> arcElement;

    std::shared_ptr<XShape> line;
    GeneralPath linePath;
    std::shared_ptr<XText> label;
    std::optional<NumberFormatter> numberFormat;
    int clickCount = 0;
    int kind = ALIGNED;
    // The kind chosen on the panel, which starts on the aligned kind too.
    int chosenKind = ALIGNED;
    QList<ArrowStyle> markers;
    double precision = 0.01;
    double scale = 1.0 / 96.0;
    int overshoot = 9;
    int labelGap = 18;
    int labelHeight = 18;
    int labelWidth = 36;
    QString suffix = QStringLiteral("''");
    QString customLabel = QStringLiteral(" my label ");
    int labelLocation = LOCATION_CENTRE;
    bool angleInRadians = false;
    bool autoLabel = true;

    float lastViewX = 0.0f;
    float lastViewY = 0.0f;
    bool handleShown = false;
    OverlayFeedback guides;
    OverlayFeedback preview;
};
