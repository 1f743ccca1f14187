#pragma once

#include <QLoggingCategory>

// Log lines of the i18n library ("tarvex.i18n"). Each word looked up is a debug line only.
Q_DECLARE_LOGGING_CATEGORY(lcI18n)
