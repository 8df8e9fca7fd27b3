/*
 * Keeps weak references to observers and a changed mark, both guarded by one mutex. A round begins
 * with setChanged and is consumed by notifyObservers, which calls the observers only after the
 * mutex is released. Expired entries are swept out when observers are added or deleted.
 */
#include "page/StateObservable.h"

#include "page/StateObserver.h"

#include <QMutexLocker>

#include <algorithm>

void StateObservable::addObserver(const std::shared_ptr<StateObserver> &observer)
{
    if (!observer)
        return;
    QMutexLocker lock(&m_mutex);
    dropExpired();
    const bool known = std::any_of(m_observers.cbegin(), m_observers.cend(),
                                   [&observer](const std::weak_ptr<StateObserver> &entry) {
                                       return entry.lock() == observer;
                                   });
    if (!known)
        m_observers.append(observer);
}

void StateObservable::deleteObserver(const StateObserver *observer)
{
    QMutexLocker lock(&m_mutex);
    // Expired entries go in the same pass; a null argument removes nothing else.
    m_observers.removeIf([observer](const std::weak_ptr<StateObserver> &entry) {
        const std::shared_ptr<StateObserver> live = entry.lock();
        return !live || live.get() == observer;
    });
}

void StateObservable::deleteObservers()
{
    QMutexLocker lock(&m_mutex);
    m_observers.clear();
}

int StateObservable::countObservers() const
{
    QMutexLocker lock(&m_mutex);
    return int(std::count_if(m_observers.cbegin(), m_observers.cend(),
                             [](const std::weak_ptr<StateObserver> &entry) { return !entry.expired(); }));
}

void StateObservable::setChanged()
{
    QMutexLocker lock(&m_mutex);
    m_changed = true;
}

void StateObservable::clearChanged()
{
    QMutexLocker lock(&m_mutex);
    m_changed = false;
}

bool StateObservable::hasChanged() const
{
    QMutexLocker lock(&m_mutex);
    return m_changed;
}

void StateObservable::notifyObservers(PageCanvas *argument)
{
    QList<std::weak_ptr<StateObserver>> round;
    {
        QMutexLocker lock(&m_mutex);
        if (!m_changed)
            return;
        round = m_observers;
        // Cleared before the updates run, so an observer that calls setChanged during the round
        // leaves the mark up for a further one.
        m_changed = false;
    }
    for (qsizetype i = round.size() - 1; i >= 0; --i) {
        // The shared pointer keeps the observer alive until its update returns; one that has
        // expired since the copy is skipped.
        if (const std::shared_ptr<StateObserver> observer = round.at(i).lock())
            observer->update(*this, argument);
    }
}

// The caller must hold m_mutex, which is not recursive.
void StateObservable::dropExpired()
{
    m_observers.removeIf([](const std::weak_ptr<StateObserver> &entry) { return entry.expired(); });
}
