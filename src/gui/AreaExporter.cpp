/*
 * Keeps the current exporter in one replaceable static pointer; a reference from get() must not be
 * kept across install(), which may destroy the exporter it refers to.
 */
#include "gui/AreaExporter.h"

namespace {

std::shared_ptr<AreaExporter> &installedExporter()
{
    static std::shared_ptr<AreaExporter> exporter = std::make_shared<AreaExporter>();
    return exporter;
}

} // namespace

bool AreaExporter::exportArea(QWidget *, const SlideModelPtr &, const QRect &, const XComponentPtr &)
{
    return false;
}

AreaExporter &AreaExporter::get()
{
    return *installedExporter();
}

void AreaExporter::install(std::shared_ptr<AreaExporter> exporter)
{
    installedExporter() = exporter ? std::move(exporter) : std::make_shared<AreaExporter>();
}
