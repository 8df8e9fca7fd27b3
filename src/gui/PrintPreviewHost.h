#pragma once

#include "xcomponent/XComponentPtr.h"

#include <QRect>

#include <memory>

// The editor's print preview as the context menu's "Print Preview Object"
// uses it: one object, wrapped with its bounds as a printable. The printing
// subsystem installs the host; without one the entry does nothing. GUI
// thread only.
class PrintPreviewHost
{
public:
    virtual ~PrintPreviewHost() = default;

    // Shows the preview of the element, which stands within bounds.
    virtual void showObjectPreview(const XComponentPtr &element, const QRect &bounds) = 0;

    // The installed host replaces the one before; null removes it.
    static void install(const std::shared_ptr<PrintPreviewHost> &host);
    // Null while none is installed.
    static PrintPreviewHost *installed();
};
