#pragma once

#include <QString>
#include <memory>

// Where secrets (the user's password) are kept: never in the user defaults, never in a log line.
// The shared store is the system keyring with an owner-only file as fallback; with TARVEX_NO_KEYRING in
// the environment it is the file alone. Tests may swap in their own store through setShared().
class SecretStore {
 public:
  virtual ~SecretStore() = default;
  // The secret under the key; false when none is stored or it cannot be read.
  virtual bool read(const QString& key, QString* value) = 0;
  // false when the secret could not be stored anywhere.
  virtual bool write(const QString& key, const QString& value) = 0;
  virtual void remove(const QString& key) = 0;

  static SecretStore& shared();
  // nullptr restores the default store.
  static void setShared(std::unique_ptr<SecretStore> store);
  // The fallback file: "secrets.json" beside the user-defaults file.
  static QString defaultFilePath();
};

// Secrets in a JSON file that only its owner may read or write (0600), written whole and atomically.
class FileSecretStore : public SecretStore {
 public:
  explicit FileSecretStore(const QString& path);
  bool read(const QString& key, QString* value) override;
  bool write(const QString& key, const QString& value) override;
  void remove(const QString& key) override;

 private:
  QString path_;
};

// The system keyring through QtKeychain. Its jobs are asynchronous; each one runs in a local event loop
// with a short time-out. When the keyring fails or is absent (no D-Bus session), the secret goes to the
// fallback store, and the keyring is not asked again in this process.
class KeyringSecretStore : public SecretStore {
 public:
  KeyringSecretStore(const QString& service, std::unique_ptr<SecretStore> fallback);
  bool read(const QString& key, QString* value) override;
  bool write(const QString& key, const QString& value) override;
  void remove(const QString& key) override;

  static constexpr int kTimeoutMs = 3000;

 private:
  QString service_;
  std::unique_ptr<SecretStore> fallback_;
  bool available_ = true;
};
