#include "platform/UserDefaults.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <memory>

#include "platform/SecretStore.h"

namespace {
std::unique_ptr<UserDefaults>& standardStore() {
  static std::unique_ptr<UserDefaults> store;
  return store;
}

// Process-wide, so a reloaded store never repeats a revision of the one it replaced.
quint64 nextRevision() {
  static quint64 counter = 0;
  return ++counter;
}

QString defaultPath() {
  QString base = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
  if (base.isEmpty()) base = QDir::homePath() + QStringLiteral("/.local/share/tarvex");
  QDir().mkpath(base);
  return base + QStringLiteral("/defaults.json");
}
}  // namespace

UserDefaults& UserDefaults::standard() {
  auto& store = standardStore();
  if (!store) store = std::make_unique<UserDefaults>(defaultPath());
  return *store;
}

void UserDefaults::reloadStandard() {
  auto& store = standardStore();
  if (store) store->synchronize();
  store.reset();
}

UserDefaults::UserDefaults(const QString& path) : path_(path), revision_(nextRevision()) { load(); }

void UserDefaults::load() {
  QFile file(path_);
  if (!file.exists()) return;
  Json parsed = nullptr;
  if (file.open(QIODevice::ReadOnly)) parsed = Json::parse(file.readAll().toStdString(), nullptr, false);
  if (parsed.is_object()) {
    values_ = std::move(parsed);
    return;
  }
  // Keep the unreadable file for inspection and start afresh, so later writes are not lost to it.
  file.close();
  const QString stem = path_ + QStringLiteral(".corrupt-") +
                       QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMddHHmmsszzz"));
  QString aside = stem;
  for (int n = 1; QFileInfo::exists(aside); ++n) aside = stem + QLatin1Char('-') + QString::number(n);
  if (QFile::rename(path_, aside))
    qWarning().noquote() << "User defaults unreadable, set aside as" << aside;
  else
    qWarning().noquote() << "User defaults unreadable and not set aside; the next write replaces it";
  values_ = Json::object();
}

const Json* UserDefaults::find(const QString& key) const {
  auto it = values_.find(ss(key));
  return it == values_.end() ? nullptr : &*it;
}

void UserDefaults::set(const QString& key, const Json& value, bool flush) {
  values_[ss(key)] = value;
  dirty_ = true;
  revision_ = nextRevision();
  if (flush) synchronize();
}

void UserDefaults::remove(const QString& key) {
  values_.erase(ss(key));
  dirty_ = true;
  revision_ = nextRevision();
  synchronize();
}

bool UserDefaults::synchronize() {
  if (!dirty_) return true;
  QDir().mkpath(QFileInfo(path_).absolutePath());
  QSaveFile file(path_);
  if (!file.open(QIODevice::WriteOnly)) {
    qWarning().noquote() << "User defaults not written:" << file.errorString();
    return false;
  }
  const std::string text = values_.dump(-1, ' ', false, Json::error_handler_t::replace);
  file.write(text.data(), static_cast<qint64>(text.size()));
  if (!file.commit()) {
    qWarning().noquote() << "User defaults not written:" << file.errorString();
    return false;
  }
  dirty_ = false;
  return true;
}

void UserDefaults::clear() {
  values_ = Json::object();
  dirty_ = true;
  revision_ = nextRevision();
  synchronize();
  // A cleared application keeps no credentials either.
  if (path_ == standardPath()) QFile::remove(SecretStore::defaultFilePath());
}

QString UserDefaults::standardPath() { return defaultPath(); }
