#pragma once

#include "page/SlideModel.h"
#include "xcomponent/XComponentPtr.h"

#include <QRect>

#include <memory>

// The export of one object to an image or document file (the context menu's
// "Export Single Object"). The bitmap export installs the program's
// exporter; without one the entry does nothing. GUI thread only.
class SingleObjectExporter
{
public:
    virtual ~SingleObjectExporter() = default;

    // How an export ended: written, failed, or given up by the user (who
    // then hears nothing about it).
    enum class Outcome { Exported, Failed, Cancelled };

    // Writes the element, which stands within bounds, with the export
    // setting of page.
    virtual Outcome exportObject(const XComponentPtr &element, const QRect &bounds, const SlideModelPtr &page) = 0;

    // The installed exporter replaces the one before; null removes it.
    static void install(const std::shared_ptr<SingleObjectExporter> &exporter);
    // Null while none is installed.
    static SingleObjectExporter *installed();
};
