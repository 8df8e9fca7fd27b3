#pragma once

#include "action/ActionAbstractEraser.h"
#include "action/GhostDrag.h"
#include "xcomponent/XComponentPtr.h"

#include <QPainterPath>
#include <QString>

// The trim tool: the user drags a copy of an object (the ghost) and drops
// it over others; every unlocked object it covers is trimmed by the
// ghost's area (or masked, with the mask codes), all in one undo step. The
// dragged object itself stays where it was. Another button's press opens
// the context menu of the topmost object under the pointer. GUI thread
// only.
class ActionSubstract : public ActionAbstractEraser
{
    Q_OBJECT

public:
    static QString key();

    ActionSubstract();

    // The selection menu's trimming: the second and further objects become
    // their overlaps with the first (appended to resultList, each in its
    // own style and in the first's space); answers the first as it is left
    // where the others do not cover it, in its own style and transform.
    // None for an empty list, the object itself for a list of one.
    static XComponentPtr trimAll(XComponentList &resultList, const XComponentList &list);

    QString getActionName() const override { return key(); }
    DrawAction *getEditorOwner() override { return this; }
    QString getDescription() const override;

    // The base's, and the keep-parts flag set for the mask codes 3 to 6.
    void setCutOption(int code, float opacity, const PaintAgentPtr &paramB, const PaintAgentPtr &paramA) override;
    int getOptionCode() const { return optionCode; }
    bool isOpacityMask() const { return opacityMask; }
    // The trim panel's "Keep trimmed parts".
    void setKeepTrimmed(bool keep) { setKeepParts(keep); }

    // Registers the option panel, then the base's activation.
    void activate(CanvasPanel *canvas, UndoManager *undoManager) override;
    void resetAction() override;
    void mouseMoved(const CMouseEvent &event) override;
    void mousePressed(const CMouseEvent &event) override;
    void mouseDragged(const CMouseEvent &event) override;
    void mouseReleased(const CMouseEvent &event) override;

    const XComponentPtr &getSource() const { return drag.source; }
    const XComponentPtr &getGhost() const { return drag.ghost; }

    // The area the element cuts with (page coordinates): its outline's
    // area, with its stroked outline when the outline is painted; a
    // group's is the union of its members'.
    static QPainterPath cutterArea(XComponent &element);

private:
    // Trims the target on the page by the ghost; the undo record of it,
    // null when the target is not on the page.
    UndoAtomPtr trimOne(const XComponentPtr &target, const QPainterPath &cutter);
    // The removed pieces as they go on the page: in the ghost's space for
    // the mask codes when the ghost's paints follow its transform.
    void placePieces(XComponentList &pieces) const;

    int optionCode = MASK_BOTH;
    bool opacityMask = false;
    GhostDrag drag;
};
