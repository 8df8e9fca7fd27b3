#pragma once

#include "xundo/UndoAtom.h"

#include <QString>

#include <memory>

class PresentationModel;

// Base of the records that change the presentation's page template (margins,
// colour, dimension, background theme). They belong to no page: the
// observer is null and they never refer to a page. They keep no can-undo
// flags: every undo writes the old value and every redo the new one. The
// presentation is held weakly; once it is gone, or the record is disposed,
// undo and redo do nothing.
class PresentationUndoAtom : public UndoAtom
{
public:
    void undo() final;
    void redo() final;
    // Drops the presentation and the values; safe to call more than once.
    void dispose() final;
    // Always false: the record belongs to no page.
    bool refersTo(const UndoObserver *page) final;
    void setPresentationName(const QString &name) final { m_name = name; }
    std::shared_ptr<UndoObserver> getObserver() const final { return nullptr; }
    QString getPresentationName() const final { return m_name; }

protected:
    enum class Step { Undo, Redo };

    PresentationUndoAtom(const std::shared_ptr<PresentationModel> &presentation, QString name);

    template <typename T>
    static const T &pick(Step step, const T &oldValue, const T &newValue)
    {
        return step == Step::Undo ? oldValue : newValue;
    }

    // Writes the old value (Step::Undo) or the new one into the template.
    virtual void apply(Step step, PresentationModel &presentation) = 0;
    // Drops what the record holds besides the presentation.
    virtual void releaseState() {}

private:
    void run(Step step);

    QString m_name;
    std::weak_ptr<PresentationModel> m_presentation;
};
