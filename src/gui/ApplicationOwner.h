#pragma once

#include <QPointer>

class CanvasEditor;

// Owns the program's one-of-a-kind objects that hold widgets: made right
// after the QApplication and destroyed before it, so that none of them
// outlives the application as a function-local static would. Each object is
// made on first use and destroyed with the owner (unless a parent widget it
// was given to has destroyed it already).
//
// There is at most one owner at a time; the singletons' accessors answer
// null while there is none. GUI thread only.
class ApplicationOwner
{
public:
    ApplicationOwner();
    ~ApplicationOwner();
    ApplicationOwner(const ApplicationOwner &) = delete;
    ApplicationOwner &operator=(const ApplicationOwner &) = delete;

    // The living owner, or null.
    static ApplicationOwner *instance();

    CanvasEditor *canvasEditor();

private:
    QPointer<CanvasEditor> m_canvasEditor;
};
