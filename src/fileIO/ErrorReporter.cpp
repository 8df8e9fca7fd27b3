/*
 * Holds the process's one WarningCollector, built on the first call.
 */
#include "fileIO/ErrorReporter.h"

WarningCollector &ErrorReporter::shared()
{
    static WarningCollector instance;
    return instance;
}
