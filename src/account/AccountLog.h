#pragma once

#include <QLoggingCategory>

// Log lines of the account screens ("tarvex.account"); the pattern is described in platform/PlatformLog.h.
Q_DECLARE_LOGGING_CATEGORY(lcAccount)
