#pragma once

#include "xcomponent/XComponentPtr.h"

#include <memory>

class CanvasPanel;
class DrawAction;

// The boolean operations the selection action menu offers on the objects
// wholly inside its band: welding them into one, trimming them with the
// topmost and merging their outlines. Installed at start: the weld tool's
// weldAll, the trim tool's trimAll and the merge tool's mergeObjects.
// Tests install their own. GUI thread only.
class SelectionCombiner
{
public:
    virtual ~SelectionCombiner() = default;

    // One new object whose outline is the union of the objects'; none when
    // they cannot be welded. Changes nothing on the page.
    virtual XComponentPtr weldAll(const XComponentList &objects);
    // Fills `result` with the trimmed objects and answers the cutting
    // object, none when nothing was trimmed. Changes nothing on the page.
    virtual XComponentPtr trimAll(XComponentList &result, const XComponentList &objects);
    // Merges the objects on the canvas and records the merge itself; the
    // merged object, none when nothing was merged.
    virtual XComponentPtr mergeObjects(bool connectPaths, DrawAction *tool, CanvasPanel *canvas,
                                       const XComponentList &objects);

    // The installed operations; the stand-in until others are installed.
    static SelectionCombiner &get();
    // Installs the operations; null brings back the stand-in.
    static void install(std::shared_ptr<SelectionCombiner> combiner);
};
