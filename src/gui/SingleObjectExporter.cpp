/*
 * Keeps the single installed exporter in a function-local static, which is created at first use.
 */
#include "gui/SingleObjectExporter.h"

namespace {

std::shared_ptr<SingleObjectExporter> &installedExporter()
{
    static std::shared_ptr<SingleObjectExporter> exporter;
    return exporter;
}

} // namespace

void SingleObjectExporter::install(const std::shared_ptr<SingleObjectExporter> &exporter)
{
    installedExporter() = exporter;
}

// The raw pointer does not keep the exporter alive; it should not be held across another install.
SingleObjectExporter *SingleObjectExporter::installed()
{
    return installedExporter().get();
}
