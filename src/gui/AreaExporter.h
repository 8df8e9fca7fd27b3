#pragma once

#include "page/SlideModel.h"
#include "xcomponent/XComponentPtr.h"

#include <QRect>

#include <memory>

class QWidget;

// The export of an area of a page, as the selection action menu's "Export
// Area" hands it over: the page (and through it its document), the area in
// page units and the objects of the area, copied and moved so that the
// area's corner is their origin. The bitmap export installs the real one;
// the stand-in installed at start exports nothing and reports failure. GUI
// thread only.
class AreaExporter
{
public:
    virtual ~AreaExporter() = default;

    // True when the area was exported.
    virtual bool exportArea(QWidget *owner, const SlideModelPtr &page, const QRect &region,
                            const XComponentPtr &objects);

    // The installed export; the stand-in until another is installed.
    static AreaExporter &get();
    // Installs the export; null brings back the stand-in.
    static void install(std::shared_ptr<AreaExporter> exporter);
};
