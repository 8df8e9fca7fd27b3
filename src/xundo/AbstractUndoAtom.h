#pragma once

#include "xcomponent/XComponentPtr.h"
#include "xundo/UndoAtom.h"

#include <QRect>
#include <QString>

#include <memory>

// Base of the records that change one element of a page. It keeps the element
// (shared: a deleted element lives on only in its record), the page (weakly),
// the name and the can-undo/can-redo pair.
//
// undo() and redo() run the same steps, with the old and the new value
// exchanged: flip the flags when they allow it and invalidate the element's
// cached rendering; take the element's repaint bounds; apply() the value;
// afterApply() (the hook where text records lay their text out again); take
// the bounds again; repaint their union, or the after bounds only for records
// that do not change the size. The steps after the first run even when the
// flags forbid it (a second undo in a row applies the old value again), except
// for records that add or remove the element (changesObjectList()). A disposed
// record does nothing.
class AbstractUndoAtom : public UndoAtom
{
public:
    void undo() override;
    void redo() override;
    // Drops the element and the page; safe to call more than once.
    void dispose() override;
    // True without a page (or when the page is gone), else whether it is page.
    bool refersTo(const UndoObserver *page) final;
    void setPresentationName(const QString &name) final { m_name = name; }
    std::shared_ptr<UndoObserver> getObserver() const final { return m_observer.lock(); }
    QString getPresentationName() const final { return m_name; }

    const XComponentPtr &getElement() const { return m_element; }

    // The elements of group in child order, every nested group replaced,
    // recursively, by its own elements: only elements that are not groups.
    static XComponentList collectLeaves(const XComponentPtr &group);
    static bool isGroup(const XComponentPtr &element);

protected:
    enum class Step { Undo, Redo };
    enum class Repaint { Union, After };

    AbstractUndoAtom(XComponentPtr element, const std::shared_ptr<UndoObserver> &observer, QString name,
                     Repaint repaint);

    template <typename T>
    static const T &pick(Step step, const T &oldValue, const T &newValue)
    {
        return step == Step::Undo ? oldValue : newValue;
    }

    // Sets the old value (Step::Undo) or the new one (Step::Redo).
    virtual void apply(Step step) = 0;
    virtual void afterApply(Step step);
    // Records whose step inserts or removes the element must not repeat it.
    virtual bool changesObjectList() const { return false; }

private:
    void run(Step step, bool allowed);
    void invalidateElement();
    QRect repaintBounds() const;

    QString m_name;
    std::weak_ptr<UndoObserver> m_observer;
    XComponentPtr m_element;
    Repaint m_repaint;
    bool m_canUndo = true;
    bool m_canRedo = false;
};
