/*
 * Defines the browse category: info lines on, debug lines off by default.
 */
#include "browse/BrowseLog.h"

Q_LOGGING_CATEGORY(lcBrowse, "tarvex.browse", QtInfoMsg)
