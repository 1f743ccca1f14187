#include "core/UserSetting.h"

#include "core/CoreLog.h"
#include "core/PrefSetting.h"
#include "core/UserRecord.h"
#include "platform/SecretStore.h"

namespace {
const QString kUsernameKey = QStringLiteral("user_set_username");
const QString kPasswordKey = QStringLiteral("user_set_pass");

// A text, number or flag member as text; false for a missing, null, object or array member.
bool scalarText(const Json& record, const char* key, QString* out) {
  const Json* v = json::member(record, key);
  if (!v || !(v->is_string() || v->is_number() || v->is_boolean())) return false;
  *out = json::text(v);
  return true;
}
}  // namespace

void UserSetting::loadSecrets() { SecretStore::shared().preload({kPasswordKey, UserRecord::secretKey()}); }

void UserSetting::setUsername(const QString& username) { PrefSetting().WriteKey(kUsernameKey, username); }

void UserSetting::setPassword(const QString& password) {
  if (!SecretStore::shared().write(kPasswordKey, password)) qCWarning(lcCore) << "The password could not be stored";
}

QString UserSetting::getUsername() const { return PrefSetting().ReadKey(kUsernameKey); }

QString UserSetting::getPassword() const {
  QString password;
  if (!SecretStore::shared().read(kPasswordKey, &password)) return QStringLiteral("N/A");
  return password;
}

void UserSetting::setUserInfo(const Json& user) {
  QString value;
  if (scalarText(user, "username", &value)) setUsername(value);
  if (scalarText(user, "pass", &value)) setPassword(value);
}
