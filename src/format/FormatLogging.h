#pragma once

#include <QLoggingCategory>

// Debug output of the document reader and writer ("stellarc.format").
Q_DECLARE_LOGGING_CATEGORY(lcFormat)
