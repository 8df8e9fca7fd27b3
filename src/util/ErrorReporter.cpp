/*
 * Creates the shared collector on the first call, safely across threads.
 */
#include "util/ErrorReporter.h"

WarningCollector &ErrorReporter::shared()
{
    static WarningCollector instance;
    return instance;
}
