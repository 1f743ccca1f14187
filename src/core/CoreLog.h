#pragma once

#include <QLoggingCategory>

// Log lines of the core library ("tarvex.core"); the pattern is described in platform/PlatformLog.h.
Q_DECLARE_LOGGING_CATEGORY(lcCore)
