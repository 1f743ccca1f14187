#pragma once

#include <QString>
#include <functional>

// The system keyring, asked without waiting: each call returns at once and its outcome comes later, on
// the main thread, to the callback (or never, when the keyring does not answer).
class Keyring {
 public:
  enum class Outcome { Ok, NotFound, Failed };
  // text: the secret of a read that found one; the reason of a failure.
  using Done = std::function<void(Outcome outcome, const QString& text)>;

  virtual ~Keyring() = default;
  virtual void read(const QString& key, Done done) = 0;
  virtual void write(const QString& key, const QString& value, Done done) = 0;
  virtual void remove(const QString& key, Done done) = 0;
};

// The keyring of the desktop session through QtKeychain.
class SystemKeyring : public Keyring {
 public:
  explicit SystemKeyring(const QString& service);
  void read(const QString& key, Done done) override;
  void write(const QString& key, const QString& value, Done done) override;
  void remove(const QString& key, Done done) override;

 private:
  QString service_;
};
