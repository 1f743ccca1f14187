/*
 * Defines the fields log category; debug lines are off unless logging rules enable them.
 */
#include "fields/FieldsLog.h"

Q_LOGGING_CATEGORY(lcFields, "tarvex.fields", QtInfoMsg)
