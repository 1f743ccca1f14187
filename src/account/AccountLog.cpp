/*
 * Defines the account log category, which shows info-level messages and above by default.
 */
#include "account/AccountLog.h"

Q_LOGGING_CATEGORY(lcAccount, "tarvex.account", QtInfoMsg)
