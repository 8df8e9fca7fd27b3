// Reads an input as a ".properties" bundle and looks up every key it gave.

#include "support/FuzzSupport.h"

#include "util/PropertyBundle.h"

#include <QBuffer>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QByteArray bytes = fuzzsupport::bytes(data, size);
    QBuffer device(&bytes);
    PropertyBundle bundle;
    if (!bundle.load(&device))
        return 0;
    for (const QString &key : bundle.keys()) {
        if (!bundle.value(key))
            std::abort();
    }
    return 0;
}
