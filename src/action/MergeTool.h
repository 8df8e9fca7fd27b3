#pragma once

#include "action/AbstractSelectionAction.h"
#include "xcomponent/XComponentPtr.h"

#include <QString>

class CanvasPanel;

// The merge tool: a left drag pulls the band, the canvas previews the
// merged shape of the selection as the band changes, and a double click
// puts the selected objects' outlines into one path of one new shape, as
// one undo step. No area operation is done: where the outlines overlap,
// the path's winding rule decides what is filled.
class MergeTool : public AbstractSelectionAction
{
    Q_OBJECT

public:
    static QString key();
    static const QString QUICK_TIP;

    MergeTool();

    // A new shape whose path holds the first object's own path (its winding
    // rule kept) followed by each further object's path brought into the
    // first object's space: joined to the path before it when connectPaths,
    // else as a new sub-path. The first object's style and a copy of its
    // transform. None for fewer than two objects.
    static XComponentPtr buildMergedShape(bool connectPaths, const XComponentList &list);
    // Replaces the objects on the canvas's page by their merged shape (on
    // the active layer) and records a "Merge" step with the tool's undo
    // manager. None, and the tool's operation cancelled, when there is
    // nothing to merge.
    static XComponentPtr mergeObjects(bool connectPaths, DrawAction *tool, CanvasPanel *canvas,
                                      const XComponentList &list);

    QString getActionName() const override { return key(); }
    DrawAction *getEditorOwner() override { return this; }
    QString getDescription() const override;
    // The base's activation with the tool's quick tip.
    void activate(CanvasPanel *canvas, UndoManager *undoManager) override;
    // The base's, and the preview goes.
    void resetAction() override;
    // The merged shape of the selection becomes the preview on the
    // overlay, and what the step changed is painted at once with the
    // selection hidden: the screen shows the page without the selected
    // objects and the preview over it. Nothing is recorded.
    void selectionChanged() override;
    // Merges a selection of two or more objects (or one group); resets the
    // tool in any case.
    void finishAction() override;

    // The merged shape shown while the band is dragged; none when the
    // selection cannot be merged.
    const XComponentPtr &getPreview() const { return preview; }

private:
    void showPreview(const XComponentPtr &shape);

    XComponentPtr preview;
};
