#pragma once

#include "action/ToolCursor.h"
#include "xcomponent/XComponentPtr.h"
#include "xundo/UndoAtom.h"

#include <QRect>
#include <QString>

#include <memory>

class CMouseEvent;
class UndoObserver;

// A handle operation on an element being edited: made for a press on one of
// the handles around the element (see TransformHandles), it moves, resizes,
// rotates or skews the element while the pointer drags, writes its live text
// on the message line, and gives the undo record of the whole gesture.
//
// A host tool asks cursorFor on every hover and createMonitor on a left
// press, feeds each drag to drag(), and on the release takes the record with
// createUndoAtom before it calls finish(), which may let go of the copy the
// record is made from.
//
// This class itself moves the element by the pointer's steps.
class FreeTransformMonitor
{
public:
    // The operation of the handle at the press point (x, y) over the element:
    // a scale from a corner square or a middle bar, a shear from an edge
    // strip, a rotation from a rotation square, a move from the centre; null
    // away from every handle and without an element.
    static std::shared_ptr<FreeTransformMonitor> createMonitor(int x, int y, const XComponentPtr &element);
    // The cursor over (x, y) for an element with the bounds.
    static ToolCursor cursorFor(const QRect &bounds, int x, int y);

    // An operation from the press point (x, y) on the element (not null),
    // with a copy of it as it is now.
    FreeTransformMonitor(int x, int y, const XComponentPtr &object);
    virtual ~FreeTransformMonitor();
    FreeTransformMonitor(const FreeTransformMonitor &) = delete;
    FreeTransformMonitor &operator=(const FreeTransformMonitor &) = delete;

    // Ends the operation: the element's cached rendering is dropped, and so
    // are the copy and the element.
    virtual void finish(const XComponentPtr &object);
    // One drag step to the event's point.
    virtual void drag(const CMouseEvent &event);
    // The record name: "Translate", "Resize", "Rotate" or "Skew".
    virtual QString getName() const;

    // The transform record from the copy taken at the press to the element
    // (for a group, one per member), named by getName(); null once finish()
    // has let go of the copy.
    UndoAtomPtr createUndoAtom(const std::shared_ptr<UndoObserver> &page) const;
    // The element's repaint bounds at the press.
    const QRect &getStartBounds() const { return startRepaintBounds; }
    // The copy of the element taken at the press; null after finish().
    const XComponentPtr &getStartCopy() const { return snapshot; }

protected:
    // Puts the text on the message line.
    static void showStatus(const QString &text);

    int startX;
    int startY;
    int lastX;
    int lastY;
    QRect startRepaintBounds;
    XComponentPtr snapshot;
    XComponentPtr object;
    // The live text, rebuilt on every step.
    QString status;
};
