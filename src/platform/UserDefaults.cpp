#include "platform/UserDefaults.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <memory>

#include "platform/OwnerOnlyFile.h"
#include "platform/PlatformLog.h"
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
  OwnerOnlyFile::tidy(path_);
  QFile file(path_);
  if (!file.exists()) return;
  Json parsed = nullptr;
  // A value may nest as deep as any parsed text (a favourite kept from a list reply); the file's object is one more.
  if (file.open(QIODevice::ReadOnly)) parsed = json::parse(file.readAll().toStdString(), json::kMaxDepth + 1);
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
    qCWarning(lcPlatform).noquote() << "User defaults unreadable, set aside as" << aside;
  else
    qCWarning(lcPlatform).noquote() << "User defaults unreadable and not set aside; the next write replaces it";
  values_ = Json::object();
}

const Json* UserDefaults::find(const QString& key) const {
  auto it = values_.find(ss(key));
  return it == values_.end() ? nullptr : &*it;
}

void UserDefaults::set(const QString& key, const Json& value, bool flush) {
  const std::string name = ss(key);
  auto it = values_.find(name);
  if (it == values_.end() || *it != value) {
    values_[name] = value;
    changed(name);
  }
  if (flush) synchronize();
}

void UserDefaults::remove(const QString& key) {
  const std::string name = ss(key);
  if (values_.erase(name)) changed(name);
  synchronize();
}

void UserDefaults::changed(const std::string& key) {
  texts_.erase(key);
  dirty_ = true;
  revision_ = nextRevision();
}

std::string UserDefaults::text() {
  // The same bytes as dumping the whole store, with unchanged values taken from their kept text.
  const auto dump = [](const Json& value) { return value.dump(-1, ' ', false, Json::error_handler_t::replace); };
  std::string out = "{";
  for (const auto& [key, value] : values_.items()) {
    if (out.size() > 1) out += ',';
    out += dump(Json(key));
    out += ':';
    auto kept = texts_.find(key);
    if (kept == texts_.end()) kept = texts_.emplace(key, dump(value)).first;
    out += kept->second;
  }
  out += '}';
  return out;
}

bool UserDefaults::synchronize() {
  if (!dirty_) return true;
  QString error;
  if (!OwnerOnlyFile::write(path_, QByteArray::fromStdString(text()), &error)) {
    qCWarning(lcPlatform).noquote() << "User defaults not written:" << error;
    return false;
  }
  dirty_ = false;
  return true;
}

void UserDefaults::clear() {
  values_ = Json::object();
  texts_.clear();
  dirty_ = true;
  revision_ = nextRevision();
  synchronize();
  // A cleared application keeps no credentials either.
  if (path_ == standardPath()) QFile::remove(SecretStore::defaultFilePath());
}

QString UserDefaults::standardPath() { return defaultPath(); }
