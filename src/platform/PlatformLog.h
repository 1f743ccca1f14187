#pragma once

#include <QLoggingCategory>

// Log lines of the platform library go to this category ("tarvex.platform").
//
// Each library of the application logs under a category of its own, declared in a header like this one in
// its folder (NetLog.h, CoreLog.h, AppLog.h, ...) and defined in the matching .cpp:
//   Q_DECLARE_LOGGING_CATEGORY(lcPlatform)                  // the header
//   Q_LOGGING_CATEGORY(lcPlatform, "tarvex.platform", QtInfoMsg)   // the .cpp
// and writes with qCDebug/qCInfo/qCWarning(lcPlatform). Debug lines are off unless a filter rule turns them
// on, e.g. QT_LOGGING_RULES="tarvex.*.debug=true". Anything that may hold a secret goes through a masking
// helper (net::forLog) before it is written.
Q_DECLARE_LOGGING_CATEGORY(lcPlatform)
