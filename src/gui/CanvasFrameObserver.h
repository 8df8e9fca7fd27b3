#pragma once

class CanvasFrameNotifier;
class CanvasInternalFrame;

// Told by a document window's notifier, with the window, that the window
// closes (or, for the second notifier, what the main window uses it for).
class CanvasFrameObserver
{
public:
    virtual ~CanvasFrameObserver() = default;

    virtual void update(CanvasFrameNotifier &source, CanvasInternalFrame *frame) = 0;

protected:
    CanvasFrameObserver() = default;
    CanvasFrameObserver(const CanvasFrameObserver &) = default;
    CanvasFrameObserver &operator=(const CanvasFrameObserver &) = default;
};
