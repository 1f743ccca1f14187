/*
 * Defines the ad forms' log category, whose debug lines are off by default.
 */
#include "post/PostLog.h"

Q_LOGGING_CATEGORY(lcPost, "tarvex.post", QtInfoMsg)
