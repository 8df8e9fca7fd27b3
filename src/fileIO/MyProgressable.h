#pragma once

class MyProgressListener;

// A task that runs on a thread of its own and reports to one listener. The
// listener is set before the task starts and must outlive the run; run()
// reports 100 as its last report on every path (see MyProgressListener).
class MyProgressable
{
public:
    virtual ~MyProgressable() = default;

    void setProgressListener(MyProgressListener *listener) { m_listener = listener; }
    MyProgressListener *progressListener() const { return m_listener; }

    // The work; called on the task's thread.
    virtual void run() = 0;

protected:
    MyProgressable() = default;
    MyProgressable(const MyProgressable &) = default;
    MyProgressable &operator=(const MyProgressable &) = default;

private:
    MyProgressListener *m_listener = nullptr;
};
