/*
 * Keeps weak references to a window's observers and calls them back while the changed mark is set.
 * Registration clears out expired entries as it goes, so the list needs no word from a dying
 * observer. Each round runs on a copy, checked against the live list.
 */
#include "gui/CanvasFrameNotifier.h"

#include "gui/CanvasFrameObserver.h"

#include <algorithm>

CanvasFrameNotifier::CanvasFrameNotifier(CanvasInternalFrame *frame)
    : m_frame(frame)
{
}

void CanvasFrameNotifier::addObserver(const std::shared_ptr<CanvasFrameObserver> &observer)
{
    if (!observer)
        return;
    dropExpired();
    if (!isRegistered(observer.get()))
        m_observers.append(observer);
}

void CanvasFrameNotifier::deleteObserver(const CanvasFrameObserver *observer)
{
    m_observers.removeIf([observer](const std::weak_ptr<CanvasFrameObserver> &entry) {
        const std::shared_ptr<CanvasFrameObserver> live = entry.lock();
        // An observer being destroyed no longer locks, so its entry goes here as expired.
        return !live || live.get() == observer;
    });
}

void CanvasFrameNotifier::deleteObservers()
{
    m_observers.clear();
}

int CanvasFrameNotifier::countObservers() const
{
    return int(std::count_if(m_observers.cbegin(), m_observers.cend(),
                             [](const std::weak_ptr<CanvasFrameObserver> &entry) { return !entry.expired(); }));
}

void CanvasFrameNotifier::notifyObservers(CanvasInternalFrame *argument)
{
    if (!m_changed)
        return;
    // Cleared before the round, so a mark set by an observer during it survives for a later call.
    m_changed = false;
    const QList<std::weak_ptr<CanvasFrameObserver>> round = m_observers;
    for (qsizetype i = round.size() - 1; i >= 0; --i) {
        const std::shared_ptr<CanvasFrameObserver> observer = round.at(i).lock();
        // The lock keeps the observer alive through its own update, even if that drops the last
        // other reference.
        if (observer && isRegistered(observer.get()))
            observer->update(*this, argument);
    }
}

void CanvasFrameNotifier::notifyFrame(CanvasInternalFrame *argument)
{
    setChanged();
    notifyObservers(argument);
}

bool CanvasFrameNotifier::isRegistered(const CanvasFrameObserver *observer) const
{
    return std::any_of(m_observers.cbegin(), m_observers.cend(),
                       [observer](const std::weak_ptr<CanvasFrameObserver> &entry) {
                           // Expired entries lock to null, so a null argument would match them;
                           // both callers pass a live observer.
                           return entry.lock().get() == observer;
                       });
}

void CanvasFrameNotifier::dropExpired()
{
    m_observers.removeIf([](const std::weak_ptr<CanvasFrameObserver> &entry) { return entry.expired(); });
}
