#pragma once

class PageCanvas;
class StateObservable;

// Told by a StateObservable that its state changed. The canvas passes itself
// as the argument.
class StateObserver
{
public:
    virtual ~StateObserver() = default;

    virtual void update(StateObservable &source, PageCanvas *argument) = 0;

protected:
    StateObserver() = default;
    StateObserver(const StateObserver &) = default;
    StateObserver &operator=(const StateObserver &) = default;
};
