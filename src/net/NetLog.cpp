/*
 * Defines lcNet with info and above enabled by default, and debug off.
 */
#include "net/NetLog.h"

Q_LOGGING_CATEGORY(lcNet, "tarvex.net", QtInfoMsg)
