#include "platform/SecretStore.h"

#include <qt6keychain/keychain.h>

#include <QDebug>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTimer>

#include "platform/Config.h"
#include "platform/Json.h"
#include "platform/UserDefaults.h"

namespace {

std::unique_ptr<SecretStore>& current() {
  static std::unique_ptr<SecretStore> store;
  return store;
}

std::unique_ptr<SecretStore> makeDefault() {
  auto file = std::make_unique<FileSecretStore>(SecretStore::defaultFilePath());
  if (qEnvironmentVariableIsSet("TARVEX_NO_KEYRING")) return file;
  return std::make_unique<KeyringSecretStore>(Config::bundleIdentifier(), std::move(file));
}

// The secrets file as an object; a missing or unreadable file reads as empty.
Json loadSecrets(const QString& path) {
  QFile file(path);
  if (!file.exists()) return Json::object();
  Json parsed = nullptr;
  if (file.open(QIODevice::ReadOnly)) parsed = Json::parse(file.readAll().toStdString(), nullptr, false);
  if (parsed.is_object()) return parsed;
  qWarning().noquote() << "Secrets file unreadable:" << path;
  return Json::object();
}

bool saveSecrets(const QString& path, const Json& secrets) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) {
    qWarning().noquote() << "Secrets file not written:" << file.errorString();
    return false;
  }
  // Owner-only before any byte is written; the rename keeps these permissions.
  file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  const std::string text = secrets.dump(-1, ' ', false, Json::error_handler_t::replace);
  file.write(text.data(), static_cast<qint64>(text.size()));
  if (!file.commit()) {
    qWarning().noquote() << "Secrets file not written:" << file.errorString();
    return false;
  }
  QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  return true;
}

struct JobOutcome {
  bool finished = false;
  QKeychain::Error error = QKeychain::OtherError;
  QString errorString;
  QString text;
};

// Runs a keyring job until it finishes or the time-out passes. The job deletes itself once it
// finishes, even after a time-out; its late answer then goes nowhere.
JobOutcome runJob(QKeychain::Job* job) {
  JobOutcome out;
  QEventLoop loop;
  QObject::connect(job, &QKeychain::Job::finished, &loop, [&out, &loop](QKeychain::Job* j) {
    out.finished = true;
    out.error = j->error();
    out.errorString = j->errorString();
    if (auto* r = qobject_cast<QKeychain::ReadPasswordJob*>(j)) out.text = r->textData();
    loop.quit();
  });
  QTimer::singleShot(KeyringSecretStore::kTimeoutMs, &loop, &QEventLoop::quit);
  job->start();
  if (!out.finished) loop.exec(QEventLoop::ExcludeUserInputEvents);
  if (!out.finished) out.errorString = QStringLiteral("no answer in time");
  return out;
}

}  // namespace

SecretStore& SecretStore::shared() {
  auto& store = current();
  if (!store) store = makeDefault();
  return *store;
}

void SecretStore::setShared(std::unique_ptr<SecretStore> store) { current() = std::move(store); }

QString SecretStore::defaultFilePath() {
  return QFileInfo(UserDefaults::standardPath()).absolutePath() + QStringLiteral("/secrets.json");
}

FileSecretStore::FileSecretStore(const QString& path) : path_(path) {}

bool FileSecretStore::read(const QString& key, QString* value) {
  const Json secrets = loadSecrets(path_);
  auto it = secrets.find(ss(key));
  if (it == secrets.end() || !it->is_string()) return false;
  if (value) *value = qs(it->get<std::string>());
  return true;
}

bool FileSecretStore::write(const QString& key, const QString& value) {
  Json secrets = loadSecrets(path_);
  secrets[ss(key)] = ss(value);
  return saveSecrets(path_, secrets);
}

void FileSecretStore::remove(const QString& key) {
  Json secrets = loadSecrets(path_);
  if (secrets.erase(ss(key)) == 0) return;
  saveSecrets(path_, secrets);
}

KeyringSecretStore::KeyringSecretStore(const QString& service, std::unique_ptr<SecretStore> fallback)
    : service_(service), fallback_(std::move(fallback)) {}

bool KeyringSecretStore::read(const QString& key, QString* value) {
  // A copy in the file was written while the keyring was down, so it is newer than the keyring's: a
  // successful keyring write removes the file's copy.
  if (fallback_->read(key, value)) return true;
  if (!available_) return false;
  auto* job = new QKeychain::ReadPasswordJob(service_);
  job->setKey(key);
  const JobOutcome out = runJob(job);
  if (out.finished && out.error == QKeychain::NoError) {
    if (value) *value = out.text;
    return true;
  }
  if (!out.finished || out.error != QKeychain::EntryNotFound) {
    qWarning().noquote() << "Keyring unavailable (" + out.errorString + "), using the owner-only file";
    available_ = false;
  }
  return false;
}

bool KeyringSecretStore::write(const QString& key, const QString& value) {
  if (available_) {
    auto* job = new QKeychain::WritePasswordJob(service_);
    job->setKey(key);
    job->setTextData(value);
    const JobOutcome out = runJob(job);
    if (out.finished && out.error == QKeychain::NoError) {
      // No older copy may outlive the new secret in the file.
      fallback_->remove(key);
      return true;
    }
    qWarning().noquote() << "Keyring unavailable (" + out.errorString + "), using the owner-only file";
    available_ = false;
  }
  return fallback_->write(key, value);
}

void KeyringSecretStore::remove(const QString& key) {
  if (available_) {
    auto* job = new QKeychain::DeletePasswordJob(service_);
    job->setKey(key);
    const JobOutcome out = runJob(job);
    if (!out.finished || (out.error != QKeychain::NoError && out.error != QKeychain::EntryNotFound)) {
      qWarning().noquote() << "Keyring unavailable (" + out.errorString + "), using the owner-only file";
      available_ = false;
    }
  }
  fallback_->remove(key);
}
