#pragma once

#include "format/PaintPlaceholder.h"
#include "paint/ColorPaintAgent.h"
#include "xcomponent/XComponentPtr.h"

#include <QList>
#include <QString>

#include <memory>

// The paint a "fill" or "stroke" gets when it refers by id to a paint that
// is defined later in the file: a colour paint of (0, 0, 0, 102) that the
// elements show until the read ends, and then, resolved, gives each element
// it was set on the paint that the id names.
//
// The elements are held weakly: an element dropped during the read needs no
// paint, and an element that keeps the placeholder as its paint does not
// keep itself alive through it.
class DelayedPaintAgent : public ColorPaintAgent, public PaintPlaceholder
{
public:
    // The kind name, "DM".
    static QString kind();
    // The colour shown until the paint is resolved.
    static QColor placeholderColor();

    explicit DelayedPaintAgent(const QString &referenceId);

    PaintAgentPtr clone() const override;
    QString getKind() const override;

    const QString &getReferenceId() const { return m_referenceId; }

    // Remembers element as a target of kind (FILL or STROKE); an element
    // already a target of the same kind is not added again.
    void addTarget(int kind, const XComponentPtr &element) override;
    qsizetype targetCount() const { return m_targets.size(); }

    // Looks the id up in the read's context. A paint found there is given to
    // every target that still exists, in order, as its fill or stroke paint,
    // as the common attributes give a paint (a group's members each get
    // their own fitted copy of a paint fitted to each element, and are bound
    // to it when it asks for that).
    // Nothing found (or not a paint): the warning
    // "Defination for id  "<id>" is missing." and the targets keep this
    // placeholder. Calling it again does nothing.
    void resolve(ReadContext &context) override;
    bool isResolved() const { return m_resolved; }

private:
    QList<std::weak_ptr<XComponent>> m_targets;
    QList<int> m_kinds;
    QString m_referenceId;
    bool m_resolved = false;
};
