/*
 * Splits the user record so that its "pass" goes to the secret store under SignIn's current slot
 * key and the rest goes to the preferences under "user_data", then joins the two again on load.
 * secretKey follows the slot the preferences name, so a sign-in that switches slots also changes
 * where load reads.
 */
#include "core/UserRecord.h"

#include "core/CoreLog.h"
#include "core/PrefSetting.h"
#include "core/SignIn.h"
#include "platform/SecretStore.h"

namespace {
const QString kRecordKey = QStringLiteral("user_data");
const QString kHasLoginKey = QStringLiteral("has_login");
}  // namespace

QString UserRecord::secretKey() { return SignIn::recordPassKey(); }

UserRecord::Parts UserRecord::split(const Json& user) {
  Parts parts{user.is_object() ? user : Json::object(), std::nullopt};
  if (const auto pass = parts.record.find("pass"); pass != parts.record.end()) {
    // dump keeps the JSON form: the number 1234 becomes 1234 and the text ab becomes "ab" with its
    // quotes, so load's parse gives back the original type.
    parts.pass = qs(pass->dump());
    parts.record.erase(pass);
  }
  return parts;
}

void UserRecord::store(const Json& user) {
  const Parts parts = split(user);
  if (!parts.pass)
    SecretStore::shared().remove(secretKey());
  else if (!SecretStore::shared().write(secretKey(), *parts.pass))
    qCWarning(lcCore) << "The user record's password could not be stored";
  PrefSetting().WriteDicKey(kRecordKey, parts.record);
}

Json UserRecord::load() {
  Json record = PrefSetting().ReadDicKey(kRecordKey);
  // A missing record, or one that is not an object, reads as null without touching the secret
  // store.
  if (!record.is_object()) return Json();
  QString pass;
  if (SecretStore::shared().read(secretKey(), &pass)) {
    // The parse throws no exception; a secret that cannot be parsed is dropped and the record
    // comes back without "pass".
    Json value = Json::parse(ss(pass), nullptr, false);
    if (!value.is_discarded()) record["pass"] = std::move(value);
  }
  return record;
}

bool UserRecord::hasLogin() { return PrefSetting().ReadKey(kHasLoginKey) == QLatin1String("YES"); }

void UserRecord::setHasLogin(bool signedIn) {
  PrefSetting().WriteKey(kHasLoginKey, signedIn ? QStringLiteral("YES") : QStringLiteral("NO"));
}
