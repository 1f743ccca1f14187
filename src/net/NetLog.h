#pragma once

#include <QLoggingCategory>

// Log lines of the net library ("tarvex.net"); the pattern is described in platform/PlatformLog.h. Full
// request and reply texts are debug lines only.
Q_DECLARE_LOGGING_CATEGORY(lcNet)
