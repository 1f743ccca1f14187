#pragma once

#include <QLoggingCategory>

// Log lines of the app library ("tarvex.app"); the pattern is described in platform/PlatformLog.h.
Q_DECLARE_LOGGING_CATEGORY(lcApp)
