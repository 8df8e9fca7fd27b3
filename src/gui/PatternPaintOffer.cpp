/*
 * Routes a paint to up to two receivers, each kept in a process-wide slot with the QObject that
 * owns it. The setters fill or empty a slot, and offer calls the current fill's receiver before
 * the paint list's. A slot counts as installed only while its owner lives and its receiver is
 * callable.
 */
#include "gui/PatternPaintOffer.h"

#include <QPointer>

namespace {

struct OfferSlot {
    // Turns null when the owner is destroyed, so the slot needs no explicit removal.
    QPointer<QObject> owner;
    PatternPaintOffer::Receiver receiver;

    bool installed() const { return owner && receiver; }
    void install(QObject *newOwner, PatternPaintOffer::Receiver newReceiver)
    {
        owner = newOwner;
        receiver = newOwner ? std::move(newReceiver) : PatternPaintOffer::Receiver();
    }
};

OfferSlot &currentFill()
{
    static OfferSlot slot;
    return slot;
}

OfferSlot &paintList()
{
    static OfferSlot slot;
    return slot;
}

} // namespace

void PatternPaintOffer::setCurrentFillReceiver(QObject *owner, Receiver receiver)
{
    currentFill().install(owner, std::move(receiver));
}

void PatternPaintOffer::setPaintListReceiver(QObject *owner, Receiver receiver)
{
    paintList().install(owner, std::move(receiver));
}

bool PatternPaintOffer::isAvailable()
{
    return currentFill().installed() || paintList().installed();
}

bool PatternPaintOffer::offer(const PaintAgentPtr &paint)
{
    if (!paint || !isAvailable())
        return false;
    // Copies: a receiver may install another one while it runs.
    const OfferSlot fill = currentFill();
    const OfferSlot list = paintList();
    if (fill.installed())
        fill.receiver(paint);
    // The copied QPointer still follows the owner, so the list is skipped if the fill's receiver
    // has just destroyed it.
    if (list.installed())
        list.receiver(paint);
    return true;
}
