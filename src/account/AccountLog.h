#pragma once

#include <QLoggingCategory>

// Log lines of the account screens.
Q_DECLARE_LOGGING_CATEGORY(lcAccount)
