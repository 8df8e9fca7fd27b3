/*
 * Defines the logging category the header declares, under its fixed name.
 */
#include "format/FormatLogging.h"

Q_LOGGING_CATEGORY(lcFormat, "stellarc.format")
