#include "page/PrintService.h"

#include <mutex>

namespace {

class PortraitPrintService final : public PrintService
{
public:
    PageFormat defaultPage() const override { return PageFormat(); }
};

struct InstalledService {
    std::mutex mutex;
    std::shared_ptr<const PrintService> service;
};

InstalledService &installed()
{
    static InstalledService slot;
    return slot;
}

} // namespace

std::shared_ptr<const PrintService> PrintService::current()
{
    static const auto builtIn = std::make_shared<const PortraitPrintService>();
    InstalledService &slot = installed();
    const std::lock_guard lock(slot.mutex);
    return slot.service ? slot.service : builtIn;
}

void PrintService::install(std::shared_ptr<const PrintService> service)
{
    InstalledService &slot = installed();
    const std::lock_guard lock(slot.mutex);
    slot.service = std::move(service);
}
