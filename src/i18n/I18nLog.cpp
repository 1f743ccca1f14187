/*
 * Defines the i18n log category; its debug lines are off by default.
 */
#include "i18n/I18nLog.h"

Q_LOGGING_CATEGORY(lcI18n, "tarvex.i18n", QtInfoMsg)
