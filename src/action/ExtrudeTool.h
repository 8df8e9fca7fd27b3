#pragma once

#include "action/ActionToTransform.h"

#include <QRect>
#include <QString>
#include <QTransform>

#include <optional>

// The extrude tool gives a flat object depth. The drag places a second copy
// of the target, the far face (the snapshot): in the default kind scaled
// uniformly about the mirror image of the press point through the target's
// centre, in the fixed kind scaled by fixed factors about it and then moved
// with the pointer. The release replaces the target by a group of the far
// face, side lines joining every vertex of the target's flattened outline
// to its image on the far face, and the target itself.
class ExtrudeTool : public ActionToTransform
{
    Q_OBJECT

public:
    // The side of the squares on the corners that pull a corner, and the
    // width of the strips along the top and the left.
    static constexpr int GRIP = 12;

    static QString key();

    ExtrudeTool();

    QString getActionName() const override { return key(); }
    DrawAction *getEditorOwner() override { return this; }
    // Registers the option panel on first use, then activates.
    void activate(CanvasPanel *canvas, UndoManager *undoManager) override;
    QString getDescription() const override;
    // The base's, and the scale, the growth and the bounds forgotten.
    void resetAction() override;
    // The base's hover, then the anchor for the pointer is marked.
    void mouseMoved(const CMouseEvent &event) override;
    void mousePressed(const CMouseEvent &event) override;
    void mouseDragged(const CMouseEvent &event) override;
    // Builds the extruded group in the target's place, as one undo record.
    void mouseReleased(const CMouseEvent &event) override;

    void setFlatness(float value) { flatness = value; }
    void setFixedScaleX(float value) { fixedSx = value; }
    void setFixedScaleY(float value) { fixedSy = value; }
    void setFixedKind(bool value) { fixedKind = value; }
    void setFarFaceBelow(bool value) { farFaceBelow = value; }

    float getFlatness() const { return flatness; }
    float getFixedScaleX() const { return fixedSx; }
    float getFixedScaleY() const { return fixedSy; }
    bool isFixedKind() const { return fixedKind; }
    bool isFarFaceBelow() const { return farFaceBelow; }
    float getTotalSx() const { return totalSx; }
    float getTotalSy() const { return totalSy; }
    int getXSign() const { return xSign; }
    int getYSign() const { return ySign; }
    double getAnchorX() const { return anchorX; }
    double getAnchorY() const { return anchorY; }
    const std::optional<QRect> &getStartBounds() const { return startBounds; }

    // The lines from every vertex of the element's page outline, flattened
    // with the flatness, to its image under m: for a group a group of its
    // members' side elements (in layer order), else one shape outlined with
    // the element's outline paint (its fill paint when it has none).
    static XComponentPtr sideLinesOf(XComponent &element, const QTransform &m, double flatness);

private:
    // The growth directions for a press at (x, y) on the bounds.
    void takeSigns(const QRect &bounds, int x, int y);
    // The anchor for the pointer at (x, y) on the bounds.
    void takeAnchor(const QRect &bounds, int x, int y);
    // The outline of the marker circle centred on (x, y).
    void drawCircleMarker(double x, double y);
    // The far face's transform at the release.
    QTransform farFaceTransform(int x, int y) const;

    float totalSx = 1.0f;
    float totalSy = 1.0f;
    float prevF = 0.0f;
    std::optional<QRect> startBounds;
    double anchorX = 0.0;
    double anchorY = 0.0;
    int xSign = 1;
    int ySign = 1;
    float flatness = 0.4f;
    float fixedSx = 1.0f;
    float fixedSy = 1.0f;
    bool previewShown = false;
    bool fixedKind = false;
    bool farFaceBelow = true;
};
