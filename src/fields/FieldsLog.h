#pragma once

#include <QLoggingCategory>

// Log lines of the fields library ("tarvex.fields"); the pattern is described in platform/PlatformLog.h.
Q_DECLARE_LOGGING_CATEGORY(lcFields)
