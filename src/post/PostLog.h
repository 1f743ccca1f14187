#pragma once

#include <QLoggingCategory>

// The log lines of the ad forms.
Q_DECLARE_LOGGING_CATEGORY(lcPost)
