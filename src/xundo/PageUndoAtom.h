#pragma once

#include "xcomponent/XComponentPtr.h"
#include "xundo/UndoAtom.h"

#include <QRectF>
#include <QString>

#include <memory>

// Base of the records that change a page as a whole: its object list (several
// objects at once, grouping, exchanging) or its setup (margins, dimension,
// colour, background). It keeps the name, the page (weakly) and the
// can-undo/can-redo pair, which start true and false and flip on every undo
// and redo. A step the flags do not allow does nothing, nor does any step once
// the page is gone or the record is disposed.
class PageUndoAtom : public UndoAtom
{
public:
    void undo() final;
    void redo() final;
    // Drops the page and whatever the record holds; safe to call more than once.
    void dispose() override;
    // True without a page (or when the page is gone), else whether it is page.
    bool refersTo(const UndoObserver *page) final;
    void setPresentationName(const QString &name) final { m_name = name; }
    std::shared_ptr<UndoObserver> getObserver() const final { return m_observer.lock(); }
    QString getPresentationName() const final { return m_name; }

    bool canUndo() const { return m_canUndo; }
    bool canRedo() const { return m_canRedo; }

protected:
    enum class Step { Undo, Redo };

    PageUndoAtom(const std::shared_ptr<UndoObserver> &observer, QString name);

    template <typename T>
    static const T &pick(Step step, const T &oldValue, const T &newValue)
    {
        return step == Step::Undo ? oldValue : newValue;
    }

    // Restores the page as it was before the change (Step::Undo) or after it.
    virtual void apply(Step step, UndoObserver &page) = 0;
    // Drops what the record holds besides the page.
    virtual void releaseState() {}

    // The union of the elements' repaint bounds (page coordinates).
    static QRectF areaOf(const XComponentList &elements);

private:
    void run(Step step);

    QString m_name;
    std::weak_ptr<UndoObserver> m_observer;
    bool m_canUndo = true;
    bool m_canRedo = false;
};
