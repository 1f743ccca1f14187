#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <memory>

class Keyring;

// Where secrets (the user's password) are kept: never in the user defaults, never in a log line.
// The shared store is the system keyring with an owner-only file as fallback; with TARVEX_NO_KEYRING in
// the environment it is the file alone. Tests may swap in their own store through setShared().
// No call waits for the keyring: the secrets are read once at start-up (preload) and kept in memory.
class SecretStore {
 public:
  virtual ~SecretStore() = default;
  // Reads the secrets under the keys into memory, waiting for the keyring a short while at most. Call once,
  // before the interface starts: nothing else may run meanwhile.
  virtual void preload(const QStringList& keys) { (void)keys; }
  // The secret under the key; false when none is stored or it cannot be read.
  virtual bool read(const QString& key, QString* value) = 0;
  // The secrets stored under any of the keys, by key; a key without one is left out.
  virtual QHash<QString, QString> readMany(const QStringList& keys);
  // false when the secret could not be stored anywhere.
  virtual bool write(const QString& key, const QString& value) = 0;
  virtual void remove(const QString& key) = 0;

  static SecretStore& shared();
  // nullptr restores the default store.
  static void setShared(std::unique_ptr<SecretStore> store);
  // The fallback file: "secrets.json" beside the user-defaults file.
  static QString defaultFilePath();
};

// Secrets in a JSON file that only its owner may read or write (0600), written whole and atomically. The first
// use makes an existing file owner-only and removes the leftovers of writes that never finished.
class FileSecretStore : public SecretStore {
 public:
  explicit FileSecretStore(const QString& path);
  bool read(const QString& key, QString* value) override;
  QHash<QString, QString> readMany(const QStringList& keys) override;
  bool write(const QString& key, const QString& value) override;
  void remove(const QString& key) override;

 private:
  // The path, with the file tidied at the first call.
  QString file();

  QString path_;
  bool tidied_ = false;
};

// The system keyring, with the owner-only file beside it. preload reads the keys from the file (a copy
// there is the newer one) or else from the keyring; a keyring that does not answer in kTimeoutMs is not
// asked again in this process. Afterwards the memory copy answers every read. A write is current in
// memory at once and lands in the file at once, so nothing is lost should the process end; once the
// keyring has stored it, the file's copy is removed. A key never preloaded is read from the file.
class KeyringSecretStore : public SecretStore {
 public:
  KeyringSecretStore(const QString& service, std::unique_ptr<SecretStore> fallback);
  KeyringSecretStore(std::unique_ptr<Keyring> keyring, std::unique_ptr<SecretStore> fallback);
  ~KeyringSecretStore() override;
  void preload(const QStringList& keys) override;
  bool read(const QString& key, QString* value) override;
  bool write(const QString& key, const QString& value) override;
  void remove(const QString& key) override;

  static constexpr int kTimeoutMs = 3000;

 private:
  void giveUpKeyring(const QString& reason);

  std::unique_ptr<Keyring> keyring_;
  std::unique_ptr<SecretStore> fallback_;
  // The loaded keys; a loaded key without a value holds no secret.
  QHash<QString, QString> memory_;
  QHash<QString, bool> loaded_;
  bool available_ = true;
  // Outcomes that arrive after the store is gone go nowhere.
  std::shared_ptr<KeyringSecretStore*> self_ = std::make_shared<KeyringSecretStore*>(this);
};
