#pragma once

#include "action/ActionToTransform.h"

#include <QRect>
#include <QString>
#include <QTransform>

// The skew tool: a press on the target marks the press point, and the drag
// skews the target about it, horizontally by the pointer's x steps over the
// target's height + 50 and vertically by its y steps over its width + 50 (its
// size as it was at the press). The direction limits it to one of the two.
// In repeat mode the target stays as it is and the drag leaves copies
// skewed by the shear reached, one each spacing of the pointer's travel.
class ActionShear : public ActionToTransform
{
    Q_OBJECT

public:
    // The directions.
    static constexpr int BOTH = 0;
    static constexpr int HORIZONTAL = 1;
    static constexpr int VERTICAL = 2;

    static QString key();

    ActionShear();

    QString getActionName() const override { return key(); }
    DrawAction *getEditorOwner() override { return this; }
    // Registers the tracer panel on first use, then activates.
    void activate(CanvasPanel *canvas, UndoManager *undoManager) override;
    QString getDescription() const override;
    // The base's, and the shear and the preview forgotten.
    void resetAction() override;
    // The base's press; a press on the target marks the press point.
    void mousePressed(const CMouseEvent &event) override;
    void mouseDragged(const CMouseEvent &event) override;

    // BOTH, HORIZONTAL or VERTICAL (any other value skews both ways).
    void setSkewDirection(int direction) { this->direction = direction; }
    int getSkewDirection() const { return direction; }
    // The shear of the gesture so far; its shear factors are Qt's m21
    // (along x) and m12 (along y).
    const QTransform &getAccumulated() const { return accumulated; }

private:
    QTransform accumulated;
    int direction = BOTH;
    bool previewShown = false;
    // The snapshot's bounds at the press: the size the pointer's steps are
    // measured against.
    QRect pressBounds;
};
