#pragma once

#include <QList>

#include <memory>

class CanvasFrameObserver;
class CanvasInternalFrame;

// An observable of one document window. Observers are held weakly, without
// duplicates, and notified last registered first. An observer may register
// or unregister observers (itself too) while it is notified: the round goes
// over the observers registered when it began, skipping those unregistered
// or destroyed since.
class CanvasFrameNotifier
{
public:
    explicit CanvasFrameNotifier(CanvasInternalFrame *frame);
    CanvasFrameNotifier(const CanvasFrameNotifier &) = delete;
    CanvasFrameNotifier &operator=(const CanvasFrameNotifier &) = delete;

    CanvasInternalFrame *getFrame() const { return m_frame; }

    // Null and registered observers are ignored.
    void addObserver(const std::shared_ptr<CanvasFrameObserver> &observer);
    void deleteObserver(const CanvasFrameObserver *observer);
    void deleteObservers();
    int countObservers() const;

    void setChanged() { m_changed = true; }
    void clearChanged() { m_changed = false; }
    bool hasChanged() const { return m_changed; }

    // When marked changed: clears the mark and updates the observers.
    void notifyObservers(CanvasInternalFrame *argument);
    // Marks the notifier changed and notifies with `argument`.
    void notifyFrame(CanvasInternalFrame *argument);

private:
    bool isRegistered(const CanvasFrameObserver *observer) const;
    void dropExpired();

    CanvasInternalFrame *m_frame;
    QList<std::weak_ptr<CanvasFrameObserver>> m_observers;
    bool m_changed = false;
};
