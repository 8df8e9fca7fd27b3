#pragma once

#include "xcomponent/XComponentPtr.h"
#include "xundo/UndoAtom.h"

#include <QString>

#include <memory>

// Makes an element rebuild its cached rendering when undone or redone. Group
// records put one first for a group with a filter; the compound redoes it after
// its other members. It has no name and records no value.
class UndoAtomRefresh : public UndoAtom
{
public:
    UndoAtomRefresh(XComponentPtr element, const std::shared_ptr<UndoObserver> &observer);

    void undo() override;
    void redo() override;
    void dispose() override;
    bool refersTo(const UndoObserver *page) override;
    void setPresentationName(const QString &name) override { m_name = name; }
    std::shared_ptr<UndoObserver> getObserver() const override { return m_observer.lock(); }
    QString getPresentationName() const override { return m_name; }
    bool isRefresh() const override { return true; }

    const XComponentPtr &getElement() const { return m_element; }

private:
    void invalidateElement();

    XComponentPtr m_element;
    std::weak_ptr<UndoObserver> m_observer;
    QString m_name;
    bool m_canUndo = true;
    bool m_canRedo = false;
};
