#pragma once

#include "xcomponent/XComponentPtr.h"
#include "xundo/UndoAtom.h"

#include <QRectF>

#include <memory>
#include <optional>

class UndoObserver;

// What a property editor reports its changes to: the tool that gave it the
// element. Every tool (DrawAction) implements it.
//
// Editors keep a notifier between a load and the next clear; they hold it
// through handle(), which reads null once the notifier is destroyed, so an
// editor never calls a tool that went away. GUI thread only.
class ObjectEditNotifier
{
public:
    // Answers the notifier while it lives, null afterwards.
    using Handle = std::weak_ptr<ObjectEditNotifier *const>;

    virtual ~ObjectEditNotifier() = default;
    ObjectEditNotifier(const ObjectEditNotifier &) = delete;
    ObjectEditNotifier &operator=(const ObjectEditNotifier &) = delete;

    // The editor has changed the element. The canvas repaints the area
    // (page coordinates) united with the element's repaint bounds; with
    // neither the whole canvas repaints. A record is pushed to the
    // document's undo list and marks the document changed; without one the
    // change is only repainted.
    virtual void objectEdited(const XComponentPtr &element, const std::optional<QRectF> &area,
                              const UndoAtomPtr &record) = 0;
    // The page the editors' records belong to (their owner); null without
    // a canvas.
    virtual std::shared_ptr<UndoObserver> getUndoAtomReceptor() = 0;

    Handle handle() const { return m_self; }
    static ObjectEditNotifier *resolve(const Handle &handle)
    {
        const std::shared_ptr<ObjectEditNotifier *const> self = handle.lock();
        return self ? *self : nullptr;
    }

protected:
    ObjectEditNotifier() : m_self(std::make_shared<ObjectEditNotifier *const>(this)) {}

private:
    std::shared_ptr<ObjectEditNotifier *const> m_self;
};
