/*
 * Keeps a share in the installed host, so the raw pointer from installed stays valid until the
 * next install.
 */
#include "gui/PrintPreviewHost.h"

namespace {

std::shared_ptr<PrintPreviewHost> &installedHost()
{
    static std::shared_ptr<PrintPreviewHost> host;
    return host;
}

} // namespace

void PrintPreviewHost::install(const std::shared_ptr<PrintPreviewHost> &host)
{
    installedHost() = host;
}

PrintPreviewHost *PrintPreviewHost::installed()
{
    return installedHost().get();
}
