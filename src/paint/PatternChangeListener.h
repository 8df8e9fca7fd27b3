#pragma once

#include "xcomponent/XComponent.h"

#include <atomic>
#include <memory>

// The stand-in through which an object pattern hears of changes of its
// content: the change notification of elements tells elements, so the
// pattern registers this one (which is never part of a document) and it
// sets the pattern's stale mark when any of them reports a change.
class PatternChangeListener : public XComponent
{
public:
    // What a change sets: the pattern's dirty mark (cleared when the
    // element using the pattern refreshes it) and the mark that its
    // rendered tile is stale (cleared when the tile is made again).
    struct Marks
    {
        std::atomic<bool> dirty{false};
        std::atomic<bool> tileStale{false};
    };
    using MarksPtr = std::shared_ptr<Marks>;

    explicit PatternChangeListener(const MarksPtr &marks);

    void elementChanged(const XComponentPtr &element) override;

    // It draws nothing and has no outline.
    XComponentPtr clone() const override;
    QRectF getBounds2D() override;
    GeneralPath getShape() const override;
    QString getTypeName() const override;
    void paintContent(QPainter &graphics, bool flag) override;
    void setShape(const GeneralPath &shape) override;
    GeneralPathD updateShape() override;

private:
    MarksPtr m_marks;
};
