/*
 * Keeps secrets either in an owner-only JSON file alone or in the system keyring backed by that
 * file, behind one process-wide store made on first use. The file store loads and rewrites the
 * whole JSON object on every call. The keyring store answers from memory for keys that preload,
 * write or remove has touched, and from the file for any other key. preload must run before those
 * reads, since it blocks on the keyring for each key the file lacks. Writes reach memory and the
 * file at once; the keyring's later answers either drop the file's copy or turn the keyring off
 * for this store.
 */
#include "platform/SecretStore.h"

#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QTimer>

#include "platform/Config.h"
#include "platform/Json.h"
#include "platform/Keyring.h"
#include "platform/OwnerOnlyFile.h"
#include "platform/PlatformLog.h"
#include "platform/UserDefaults.h"

namespace {

// A function-local static, so the store is made on first use; setShared replaces it through this
// same reference.
std::unique_ptr<SecretStore>& current() {
  static std::unique_ptr<SecretStore> store;
  return store;
}

std::unique_ptr<SecretStore> makeDefault() {
  auto file = std::make_unique<FileSecretStore>(SecretStore::defaultFilePath());
  // Set to any value, even an empty one, this makes the file store the shared store; otherwise it
  // becomes the keyring store's fallback.
  if (qEnvironmentVariableIsSet("TARVEX_NO_KEYRING")) return file;
  return std::make_unique<KeyringSecretStore>(Config::bundleIdentifier(), std::move(file));
}

// The secrets file as an object; a missing or unreadable file reads as empty.
Json loadSecrets(const QString& path) {
  QFile file(path);
  if (!file.exists()) return Json::object();
  Json parsed = nullptr;
  // A file that cannot be opened leaves parsed null, which is no object, so it gets the same
  // warning as a file holding an array or a number.
  if (file.open(QIODevice::ReadOnly)) parsed = json::parse(file.readAll().toStdString());
  if (parsed.is_object()) return parsed;
  qCWarning(lcPlatform).noquote() << "Secrets file unreadable:" << path;
  return Json::object();
}

bool saveSecrets(const QString& path, const Json& secrets) {
  // Indent -1 writes one compact line; ensure_ascii false keeps non-ASCII text as UTF-8; invalid
  // UTF-8 is replaced rather than making dump throw.
  const std::string text = secrets.dump(-1, ' ', false, Json::error_handler_t::replace);
  QString error;
  if (OwnerOnlyFile::write(path, QByteArray::fromStdString(text), &error)) return true;
  qCWarning(lcPlatform).noquote() << "Secrets file not written:" << error;
  return false;
}

}  // namespace

SecretStore& SecretStore::shared() {
  auto& store = current();
  // After setShared(nullptr) the default store is built again here, reading the environment anew.
  if (!store) store = makeDefault();
  return *store;
}

void SecretStore::setShared(std::unique_ptr<SecretStore> store) { current() = std::move(store); }

QString SecretStore::defaultFilePath() {
  // For a defaults file at /home/u/.config/app/defaults.ini this gives
  // /home/u/.config/app/secrets.json.
  return QFileInfo(UserDefaults::standardPath()).absolutePath() + QStringLiteral("/secrets.json");
}

// One read per key; FileSecretStore overrides this to parse the file once for all keys.
QHash<QString, QString> SecretStore::readMany(const QStringList& keys) {
  QHash<QString, QString> found;
  for (const QString& key : keys) {
    QString value;
    if (read(key, &value)) found.insert(key, value);
  }
  return found;
}

FileSecretStore::FileSecretStore(const QString& path) : path_(path) {}

QString FileSecretStore::file() {
  // Every write leaves the file owner-only and whole; what an earlier process left is mended once.
  if (!tidied_) OwnerOnlyFile::tidy(path_);
  tidied_ = true;
  return path_;
}

bool FileSecretStore::read(const QString& key, QString* value) {
  // Goes through readMany so one key and many share a single load of the file.
  const QHash<QString, QString> found = readMany({key});
  auto it = found.constFind(key);
  if (it == found.cend()) return false;
  if (value) *value = *it;
  return true;
}

QHash<QString, QString> FileSecretStore::readMany(const QStringList& keys) {
  const Json secrets = loadSecrets(file());
  QHash<QString, QString> found;
  for (const QString& key : keys) {
    auto it = secrets.find(ss(key));
    // A value that is not a JSON string counts as absent.
    if (it != secrets.end() && it->is_string()) found.insert(key, qs(it->get<std::string>()));
  }
  return found;
}

bool FileSecretStore::write(const QString& key, const QString& value) {
  Json secrets = loadSecrets(file());
  // Adds or overwrites; since an unreadable file loads as an empty object, the saved file then
  // holds only this key.
  secrets[ss(key)] = ss(value);
  return saveSecrets(path_, secrets);
}

void FileSecretStore::remove(const QString& key) {
  Json secrets = loadSecrets(file());
  // Nothing was erased, so the file is not rewritten.
  if (secrets.erase(ss(key)) == 0) return;
  saveSecrets(path_, secrets);
}

KeyringSecretStore::KeyringSecretStore(const QString& service, std::unique_ptr<SecretStore> fallback)
    : KeyringSecretStore(std::make_unique<SystemKeyring>(service), std::move(fallback)) {}

KeyringSecretStore::KeyringSecretStore(std::unique_ptr<Keyring> keyring, std::unique_ptr<SecretStore> fallback)
    : keyring_(std::move(keyring)), fallback_(std::move(fallback)) {}

KeyringSecretStore::~KeyringSecretStore() = default;

void KeyringSecretStore::giveUpKeyring(const QString& reason) {
  // Logs once; after this every call skips the keyring.
  if (!available_) return;
  qCWarning(lcPlatform).noquote() << "Keyring unavailable (" + reason + "), using the owner-only file";
  available_ = false;
}

void KeyringSecretStore::preload(const QStringList& keys) {
  // One read of the file for all keys; its copy wins because a write lands there first and only a
  // finished keyring write removes it.
  const QHash<QString, QString> inFile = fallback_->readMany(keys);
  for (const QString& key : keys) {
    // Marked loaded even when nothing is found or the keyring fails, so read answers such a key
    // from memory as absent instead of asking the file.
    loaded_[key] = true;
    if (auto it = inFile.constFind(key); it != inFile.cend()) {
      memory_[key] = *it;
      continue;
    }
    if (!available_) continue;
    struct Answer {
      bool done = false;
      Keyring::Outcome outcome = Keyring::Outcome::Failed;
      QString text;
    };
    // Shared, with the loop guarded by QPointer, because an answer arriving after the timeout
    // finds this loop gone; it then fills the still-owned Answer and skips quit.
    auto answer = std::make_shared<Answer>();
    QEventLoop loop;
    QPointer<QEventLoop> waiting(&loop);
    keyring_->read(key, [answer, waiting](Keyring::Outcome outcome, const QString& text) {
      *answer = {true, outcome, text};
      if (waiting) waiting->quit();
    });
    // A keyring that answers at once has set done already, so no loop runs; otherwise the wait
    // ends at the answer or after kTimeoutMs, with user input held back.
    if (!answer->done) {
      QTimer::singleShot(kTimeoutMs, &loop, &QEventLoop::quit);
      loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    // Only a timeout or Failed gives up the keyring; any other outcome leaves the key loaded
    // without a value.
    if (!answer->done)
      giveUpKeyring(QStringLiteral("no answer in time"));
    else if (answer->outcome == Keyring::Outcome::Ok)
      memory_[key] = answer->text;
    else if (answer->outcome == Keyring::Outcome::Failed)
      giveUpKeyring(answer->text);
  }
}

bool KeyringSecretStore::read(const QString& key, QString* value) {
  // A key never preloaded, written or removed is read from the file each time.
  if (!loaded_.contains(key)) return fallback_->read(key, value);
  auto it = memory_.constFind(key);
  if (it == memory_.cend()) return false;
  if (value) *value = *it;
  return true;
}

bool KeyringSecretStore::write(const QString& key, const QString& value) {
  memory_[key] = value;
  loaded_[key] = true;
  // The file is written first, so the secret survives should the process end before the keyring
  // answers.
  const bool inFile = fallback_->write(key, value);
  if (!available_) return inFile;
  // self_ dies with this store, so a callback arriving later finds alive expired and touches
  // nothing.
  std::weak_ptr<KeyringSecretStore*> alive = self_;
  keyring_->write(key, value, [alive, key, value](Keyring::Outcome outcome, const QString& reason) {
    auto self = alive.lock();
    if (!self) return;
    KeyringSecretStore* store = *self;
    if (outcome != Keyring::Outcome::Ok) {
      store->giveUpKeyring(reason);  // the file keeps the secret
      return;
    }
    // Only the newest secret leaves the file; an older write that finished late changes nothing.
    if (store->memory_.contains(key) && store->memory_.value(key) == value) store->fallback_->remove(key);
  });
  // True while the keyring is in use even if the file write failed: the value is in memory and
  // handed to the keyring.
  return true;
}

void KeyringSecretStore::remove(const QString& key) {
  memory_.remove(key);
  // Marked loaded so read reports no secret from memory rather than falling back to the file.
  loaded_[key] = true;
  fallback_->remove(key);
  if (!available_) return;
  std::weak_ptr<KeyringSecretStore*> alive = self_;
  keyring_->remove(key, [alive](Keyring::Outcome outcome, const QString& reason) {
    auto self = alive.lock();
    if (self && outcome == Keyring::Outcome::Failed) (*self)->giveUpKeyring(reason);
  });
}
