/*
 * Keeps the user name under "user_set_username" in the preferences and the password in the secret
 * store under SignIn's current slot key, so the password follows the slot a sign-in switches to. A
 * missing value reads as the "N/A" marker in both getters.
 */
#include "core/UserSetting.h"

#include "core/CoreLog.h"
#include "core/PrefSetting.h"
#include "core/SignIn.h"
#include "platform/SecretStore.h"

namespace {
const QString kUsernameKey = QStringLiteral("user_set_username");

// A text, number or flag member as text; none for a missing, null, object or array member.
std::optional<QString> scalarText(const Json& record, const char* key) {
  const Json* v = json::member(record, key);
  // Objects and arrays give no value, so a guest sign-in keeps the stored credential. Example:
  // "pass": 1234 gives "1234", and "pass": null gives none.
  if (!v || !(v->is_string() || v->is_number() || v->is_boolean())) return std::nullopt;
  return json::text(v);
}
}  // namespace

// Both keys come from the slot the preferences name at the time of the call.
void UserSetting::loadSecrets() { SecretStore::shared().preload({SignIn::passwordKey(), SignIn::recordPassKey()}); }

void UserSetting::setUsername(const QString& username) { PrefSetting().WriteKey(kUsernameKey, username); }

void UserSetting::setPassword(const QString& password) {
  if (!SecretStore::shared().write(SignIn::passwordKey(), password))
    qCWarning(lcCore) << "The password could not be stored";
}

QString UserSetting::getUsername() const { return PrefSetting().ReadKey(kUsernameKey); }

QString UserSetting::getPassword() const {
  QString password;
  // A missing or failed read gives "N/A", the same marker getUsername returns.
  if (!SecretStore::shared().read(SignIn::passwordKey(), &password)) return QStringLiteral("N/A");
  return password;
}

UserSetting::Credentials UserSetting::credentialsOf(const Json& user) {
  return {scalarText(user, "username"), scalarText(user, "pass")};
}
