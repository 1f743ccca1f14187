#pragma once

#include <QString>
#include <optional>

#include "platform/Json.h"

// The user name and password of the last user who signed in or was registered as a guest; logging out
// leaves them stored. The name lives in the user defaults, the password in the secret store only. A sign-in
// stores them together with the user record (SignIn).
class UserSetting {
 public:
  struct Credentials {
    std::optional<QString> username;
    std::optional<QString> password;
  };

  // Reads the stored passwords (this one and the user record's) into memory; the application calls it once before its
  // interface starts, so no later read waits for the keyring.
  static void loadSecrets();
  void setUsername(const QString& username);
  void setPassword(const QString& password);
  // "N/A" when never stored.
  QString getUsername() const;
  QString getPassword() const;
  // "username" and "pass" of a user record, each only when the record holds a text, number or flag for it.
  static Credentials credentialsOf(const Json& user);
};
