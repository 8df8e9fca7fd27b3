#pragma once

#include "action/ActionAbstractEraser.h"
#include "util/GeneralPath.h"

#include <QString>

#include <memory>

class XShape;

// The eraser: the user draws a line, freehand or straight (cutterKind 1),
// and on release the band the line covers with the shared cutter stroke
// cuts the unlocked objects under it. While drawing, the line is painted on
// the overlay with a handle at its start; a click without movement cuts
// nothing and leaves no mark. GUI thread only.
class SimpleEraserTool : public ActionAbstractEraser
{
    Q_OBJECT

public:
    static QString key();

    SimpleEraserTool();

    QString getActionName() const override { return key(); }
    DrawAction *getEditorOwner() override { return this; }
    QString getDescription() const override;

    // The cutter line's kind from the option panel: a straight line or a
    // freehand one.
    void setStraightLine(bool straight) { setCutterKind(straight ? 1 : 0); }

    // Registers the option panel, then the base's activation and the
    // eraser's cursor.
    void activate(CanvasPanel *canvas, UndoManager *undoManager) override;
    void deactivate() override;
    // The cutter, its overlay marks and the start point are dropped.
    void resetAction() override;
    void mousePressed(const CMouseEvent &event) override;
    void mouseDragged(const CMouseEvent &event) override;
    void mouseReleased(const CMouseEvent &event) override;

    // The cutter line being drawn; null while idle.
    const std::shared_ptr<XShape> &getCutter() const { return cutter; }
    int getStartX() const { return startX; }
    int getStartY() const { return startY; }
    const QString &getStatusText() const { return statusText; }

private:
    // Takes the cutter's painting and the start handle off the overlay.
    void eraseMarks();

    int startX = -1;
    int startY = -1;
    std::shared_ptr<XShape> cutter;
    GeneralPath cutterPath;
    bool newStroke = true;
    bool handleShown = false;
    QString statusText;
};
