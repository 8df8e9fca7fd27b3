#pragma once

#include <functional>

// Runs work on the application's (GUI) thread and waits for it: the way a
// worker has the live document painted, since painting updates the
// elements' caches and only the GUI thread may do that. On the GUI thread
// itself, or without an application object, the work runs at once. What the
// work raises is raised again in the caller.
//
// From a worker, the GUI thread must be running its event loop (a modal
// progress dialog does) and must not be waiting for that worker, or the call
// never returns.
class GuiThreadCall
{
public:
    GuiThreadCall() = delete;

    static void run(const std::function<void()> &work);
};
