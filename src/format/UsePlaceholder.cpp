/*
 * Stands in for a referenced element until the copy can be made. While reading, the setters record
 * what the reference element says; resolve checks the element budget, lets the base class produce
 * the copy, and replayOn then hands over the flagged attributes. The two state flags let this
 * happen at most once, even when references form a cycle.
 */
#include "format/UsePlaceholder.h"

#include "format/LeafTransforms.h"
#include "format/ReadContext.h"
#include "format/ReferenceExpansion.h"
#include "format/ReferenceParser.h"
#include "util/TransformUtil.h"

UsePlaceholder::UsePlaceholder(const QString &referenceId) : DelayedObject(referenceId) {}

std::shared_ptr<UsePlaceholder> UsePlaceholder::create(const QString &referenceId)
{
    return std::make_shared<UsePlaceholder>(referenceId);
}

void UsePlaceholder::preConcatenateTransform(const QTransform &change)
{
    // After resolution the recorded transform has done its work, so later changes must reach the
    // copy directly.
    if (const XComponentPtr &copy = getResolvedObject()) {
        LeafTransforms::preConcatenate(copy, change);
        return;
    }
    TransformUtil::preConcatenate(transform, change);
    DelayedObject::setApplyTransformAll(true);
}

void UsePlaceholder::resolve(ReadContext &context)
{
    if (m_resolving || m_done)
        return;
    m_resolving = true;
    try {
        // Copies beyond the read's element limit fail before any is made.
        ReadBudget &budget = context.budget();
        // One element over the room is enough to know the limit is broken, so the count is asked
        // with room + 1 as its bound. With a limit of 100 and 90 elements read, room is 10, and an
        // expected count of 11 already exceeds it.
        const qint64 room = context.limits().maxElements - budget.elementCount();
        const qint64 expected = ReferenceExpansion::elementCount(context, getReferenceId(), room + 1);
        if (expected > room)
            budget.addElements(expected);
        DelayedObject::resolve(context);
    } catch (...) {
        // A failed attempt also counts as done, so it is not repeated when resolve is called
        // again.
        m_resolving = false;
        m_done = true;
        throw;
    }
    m_resolving = false;
    m_done = true;
    if (const XComponentPtr &copy = getResolvedObject())
        replayOn(*copy);
    else
        context.warn(ReferenceParser::notRenderedWarning(getReferenceId()));
}

// Attributes without their flag are left as the copy has them. Link, filter and clip also need a
// recorded value, so a flag alone does not clear the copy's own.
void UsePlaceholder::replayOn(XComponent &copy) const
{
    if (m_replayed & ID)
        copy.setId(getId());
    if (m_replayed & DEPTH)
        copy.setDepth(getDepth());
    if (m_replayed & VISIBLE)
        copy.setVisible(isVisible());
    // Taken from the member, because setLocked here does not pass the value to the base class.
    if (m_replayed & LOCKED)
        copy.setLocked(m_recordedLocked);
    if (m_replayed & LAZY_AREA)
        copy.setLazyArea(isLazyArea());
    if (m_replayed & TOOLTIP)
        copy.setTooltip(getTooltip());
    if ((m_replayed & LINK) && !getLink().isEmpty())
        copy.setLink(getLink(), getLinkTarget());
    if (m_replayed & BACKGROUND_FILL)
        copy.setBackgroundFill(getBackgroundFill());
    if ((m_replayed & FILTER) && getFilter())
        copy.setFilter(getFilter());
    if ((m_replayed & CLIP) && m_recordedClip) {
        // The clip is in the reference element's coordinates, which the
        // recorded transform maps onto the page: a group's own coordinates
        // are the page's, a leaf's are mapped by its own transform.
        QTransform toOwn = getTransform();
        // A leaf needs page coordinates mapped back into its own. If the recorded transform moves
        // by (10, 0) and the leaf scales by 2, the clip point x = 4 lies at 14 on the page and at
        // 7 in the leaf.
        if (!LeafTransforms::isContainer(copy)) {
            bool invertible = false;
            const QTransform inverse = copy.getTransform().inverted(&invertible);
            // A leaf scaled to zero has no way back from the page, so its clip is left alone.
            // Anything replayed after this point would be skipped too.
            if (!invertible)
                return;
            TransformUtil::preConcatenate(toOwn, inverse);
        }
        copy.setClip(m_recordedClip->transformed(toOwn));
    }
}

void UsePlaceholder::setLocked(bool value)
{
    m_recordedLocked = value;
}

// Held back until replayOn, which must first convert it to the copy's coordinates.
void UsePlaceholder::setClip(const std::optional<GeneralPath> &newClip)
{
    m_recordedClip = newClip;
}
