#pragma once

#include "fileIO/ProgressMessage.h"

// Receives the progress of a task that runs on a thread of its own. A task
// reports (message, whole percent) as it goes and always ends by reporting
// 100, together with a failure message when it failed, so that whatever
// shows the progress is closed on every path.
//
// Implementations must accept calls from any thread.
class MyProgressListener
{
public:
    virtual ~MyProgressListener() = default;

    virtual void progressChanged(const ProgressMessage &message, int percent) = 0;

protected:
    MyProgressListener() = default;
    MyProgressListener(const MyProgressListener &) = default;
    MyProgressListener &operator=(const MyProgressListener &) = default;
};
