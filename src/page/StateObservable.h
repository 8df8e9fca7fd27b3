#pragma once

#include <QList>
#include <QMutex>

#include <memory>

class PageCanvas;
class StateObserver;

// A list of observers and a "changed" mark. Observers are held weakly: one
// that is destroyed drops out of the notifications. The list holds no
// duplicates; null is ignored.
//
// notifyObservers takes a copy of the list under the lock and updates the
// observers outside it, last registered first, so an observer may register or
// unregister observers (itself too) while it is being notified; the round
// goes on over the copy it started with.
class StateObservable
{
public:
    StateObservable() = default;
    StateObservable(const StateObservable &) = delete;
    StateObservable &operator=(const StateObservable &) = delete;
    virtual ~StateObservable() = default;

    void addObserver(const std::shared_ptr<StateObserver> &observer);
    void deleteObserver(const StateObserver *observer);
    void deleteObservers();
    // The registered observers that still exist.
    int countObservers() const;

    void setChanged();
    void clearChanged();
    bool hasChanged() const;

    // When marked changed: clears the mark and updates every observer of the
    // list as it is now, from the last registered to the first.
    void notifyObservers(PageCanvas *argument);

private:
    void dropExpired();

    mutable QMutex m_mutex;
    QList<std::weak_ptr<StateObserver>> m_observers;
    bool m_changed = false;
};
