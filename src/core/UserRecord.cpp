#include "core/UserRecord.h"

#include "core/CoreLog.h"
#include "core/PrefSetting.h"
#include "platform/SecretStore.h"

namespace {
const QString kRecordKey = QStringLiteral("user_data");
const QString kHasLoginKey = QStringLiteral("has_login");
// The record's "pass" as JSON text, so a number or a text comes back as the site sent it.
const QString kPassKey = QStringLiteral("user_data.pass");
}  // namespace

QString UserRecord::secretKey() { return kPassKey; }

void UserRecord::store(const Json& user) {
  Json record = user.is_object() ? user : Json::object();
  const auto pass = record.find("pass");
  if (pass != record.end()) {
    if (!SecretStore::shared().write(kPassKey, qs(pass->dump())))
      qCWarning(lcCore) << "The user record's password could not be stored";
    record.erase(pass);
  } else {
    SecretStore::shared().remove(kPassKey);
  }
  PrefSetting().WriteDicKey(kRecordKey, record);
}

Json UserRecord::load() {
  Json record = PrefSetting().ReadDicKey(kRecordKey);
  if (!record.is_object()) return Json();
  QString pass;
  if (SecretStore::shared().read(kPassKey, &pass)) {
    Json value = Json::parse(ss(pass), nullptr, false);
    if (!value.is_discarded()) record["pass"] = std::move(value);
  }
  return record;
}

bool UserRecord::hasLogin() { return PrefSetting().ReadKey(kHasLoginKey) == QLatin1String("YES"); }

void UserRecord::setHasLogin(bool signedIn) {
  PrefSetting().WriteKey(kHasLoginKey, signedIn ? QStringLiteral("YES") : QStringLiteral("NO"));
}
