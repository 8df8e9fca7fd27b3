#pragma once

#include "page/PageFormat.h"

#include <memory>

// What the model asks of the platform's printing: the default page format of
// a print job. The print path installs its own service; until then a
// portrait letter page is the default.
class PrintService
{
public:
    virtual ~PrintService() = default;

    virtual PageFormat defaultPage() const = 0;

    // The installed service, or the built-in portrait one.
    static std::shared_ptr<const PrintService> current();
    // Null restores the built-in service.
    static void install(std::shared_ptr<const PrintService> service);

protected:
    PrintService() = default;
    PrintService(const PrintService &) = default;
    PrintService &operator=(const PrintService &) = default;
};
