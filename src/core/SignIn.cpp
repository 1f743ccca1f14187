#include "core/SignIn.h"

#include "core/CoreLog.h"
#include "core/PrefSetting.h"
#include "core/UserRecord.h"
#include "core/UserSetting.h"
#include "platform/SecretStore.h"

namespace {
const QString kSlotKey = QStringLiteral("credential_slot");

// The slot the preferences name; empty for the keys of the time before slots.
QString currentSlot() {
  const QString slot = PrefSetting().ReadKey(kSlotKey);
  return slot == QLatin1String("N/A") ? QString() : slot;
}
QString otherSlot(const QString& slot) {
  return slot == QLatin1String("a") ? QStringLiteral("b") : QStringLiteral("a");
}

QString inSlot(const QString& key, const QString& slot) { return slot.isEmpty() ? key : key + QLatin1Char('.') + slot; }
QString passwordKeyIn(const QString& slot) { return inSlot(QStringLiteral("user_set_pass"), slot); }
QString recordPassKeyIn(const QString& slot) { return inSlot(QStringLiteral("user_data.pass"), slot); }

// Stores the value under the key, or removes what the key holds when there is none.
bool put(SecretStore& secrets, const QString& key, const std::optional<QString>& value) {
  if (value) return secrets.write(key, *value);
  secrets.remove(key);
  return true;
}
}  // namespace

SignIn& SignIn::events() {
  static SignIn* events = new SignIn();
  return *events;
}

QString SignIn::passwordKey() { return passwordKeyIn(currentSlot()); }

QString SignIn::recordPassKey() { return recordPassKeyIn(currentSlot()); }

void SignIn::removeUnnamedSlots() {
  SecretStore& secrets = SecretStore::shared();
  const QString named = currentSlot();
  // The keys of the time before slots count as a slot of their own.
  for (const QString& slot : {QString(), QStringLiteral("a"), QStringLiteral("b")}) {
    if (slot == named) continue;
    secrets.remove(passwordKeyIn(slot));
    secrets.remove(recordPassKeyIn(slot));
  }
}

bool SignIn::login(const Json& record, const QString& username, const QString& password) {
  return store(record, username, password);
}

bool SignIn::guest(const Json& record) {
  const UserSetting::Credentials given = UserSetting::credentialsOf(record);
  return store(record, given.username, given.password);
}

bool SignIn::store(const Json& user, const std::optional<QString>& username, std::optional<QString> password) {
  const UserRecord::Parts record = UserRecord::split(user);
  SecretStore& secrets = SecretStore::shared();
  const QString slot = currentSlot();
  const QString next = otherSlot(slot);
  if (!password) {
    QString kept;
    if (secrets.read(passwordKeyIn(slot), &kept)) password = kept;
  }
  // The new passwords beside the old ones, which the preferences still name.
  if (!put(secrets, passwordKeyIn(next), password) || !put(secrets, recordPassKeyIn(next), record.pass)) {
    qCWarning(lcCore) << "The passwords could not be stored; the sign-in is not kept";
    secrets.remove(passwordKeyIn(next));
    secrets.remove(recordPassKeyIn(next));
    return false;
  }
  // One write of the preferences file: from here on the new state stands.
  Json change = {{"user_data", record.record}, {"has_login", "YES"}, {ss(kSlotKey), ss(next)}};
  if (username) change["user_set_username"] = ss(*username);
  if (!PrefSetting().WriteKeys(change)) {
    // The file still names the old slot: its passwords must stay for the next start.
    qCWarning(lcCore) << "The sign-in holds until the preferences can be written";
    emit events().stored();
    return true;
  }
  secrets.remove(passwordKeyIn(slot));
  secrets.remove(recordPassKeyIn(slot));
  emit events().stored();
  return true;
}
