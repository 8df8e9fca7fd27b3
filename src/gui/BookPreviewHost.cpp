/*
 * Holds the one installed preview host, made on first use as a base object whose showPreview does
 * nothing; install swaps it and turns null into a fresh base object.
 */
#include "gui/BookPreviewHost.h"

namespace {

std::shared_ptr<BookPreviewHost> &installedHost()
{
    static std::shared_ptr<BookPreviewHost> host = std::make_shared<BookPreviewHost>();
    return host;
}

} // namespace

void BookPreviewHost::showPreview(QWidget *, const PrintBook &) {}

BookPreviewHost &BookPreviewHost::get()
{
    return *installedHost();
}

void BookPreviewHost::install(std::shared_ptr<BookPreviewHost> host)
{
    installedHost() = host ? std::move(host) : std::make_shared<BookPreviewHost>();
}
