/*
 * Keeps one opener for the process and creates the desktop form on demand.
 */
#include "gui/ExternalOpener.h"

#include <QDesktopServices>

namespace {

class DesktopOpener : public ExternalOpener
{
public:
    bool openUrl(const QUrl &url) override { return url.isValid() && QDesktopServices::openUrl(url); }
};

std::unique_ptr<ExternalOpener> &installed()
{
    static std::unique_ptr<ExternalOpener> opener;
    return opener;
}

} // namespace

ExternalOpener &ExternalOpener::get()
{
    std::unique_ptr<ExternalOpener> &opener = installed();
    // Tested on each call, so the next get after a null install builds the desktop form again.
    if (!opener)
        opener = std::make_unique<DesktopOpener>();
    return *opener;
}

void ExternalOpener::install(std::unique_ptr<ExternalOpener> opener)
{
    // Destroys the previous opener, which ends references from earlier get calls.
    installed() = std::move(opener);
}
