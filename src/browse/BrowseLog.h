#pragma once

#include <QLoggingCategory>

// The log lines of the ad lists and the ad page.
Q_DECLARE_LOGGING_CATEGORY(lcBrowse)
