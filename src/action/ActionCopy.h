#pragma once

#include "action/ActionToTransform.h"

#include <QString>

// The duplicate tool: a press puts a duplicate of the target directly above
// it (on its layer), the drag moves the duplicate, and the release records
// its creation; a click without a drag takes the duplicate away again. With
// outlineOnly the duplicate is a plain shape of the target's outline, drawn
// black and dash-dotted without a fill. The snapshot of the base holds the
// duplicate.
class ActionCopy : public ActionToTransform
{
    Q_OBJECT

public:
    static QString key();

    ActionCopy();

    QString getActionName() const override { return key(); }
    DrawAction *getEditorOwner() override { return this; }
    QString getDescription() const override;
    // Registers the option panel on first use, then activates.
    void activate(CanvasPanel *canvas, UndoManager *undoManager) override;
    // The base's, and the totals and the preview forgotten.
    void resetAction() override;
    void mousePressed(const CMouseEvent &event) override;
    void mouseDragged(const CMouseEvent &event) override;
    void mouseReleased(const CMouseEvent &event) override;

    void setOutlineOnly(bool outlineOnly) { this->outlineOnly = outlineOnly; }
    bool isOutlineOnly() const { return outlineOnly; }
    // The duplicate of the gesture; null when idle.
    const XComponentPtr &getDuplicate() const { return snapshot; }

protected:
    // Takes the duplicate off the page again.
    void abandonGesture() override;

private:
    // A new shape of the element's own outline under a copy of its
    // transform, black, dash-dotted, without a fill.
    static XComponentPtr outlineOf(XComponent &element);
    // A clone that keeps the element's cached rendering where a move leaves
    // it valid.
    static XComponentPtr duplicateOf(const XComponentPtr &element);

    float totalDx = 0.0f;
    float totalDy = 0.0f;
    bool previewShown = false;
    bool outlineOnly = false;
};
