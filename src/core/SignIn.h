#pragma once

#include <QObject>
#include <QString>
#include <optional>

#include "platform/Json.h"

// A sign-in (a login or a guest registration) as one change of the stored state: the user record under
// "user_data", the user name, "has_login" "YES", and the two passwords (the one typed and the record's "pass"),
// which live in the secret store only.
//
// The preferences and the secret store cannot be written together, so the passwords have two slots. A sign-in
// writes its passwords into the slot not in use, then stores the record, the user name, the flag and the name of
// the new slot in one write of the preferences file, and only then removes the old slot's passwords. A process
// killed at any moment thus leaves the preferences naming the slot whose passwords belong to them: the whole old
// state or the whole new one; the next start removes the other slot's passwords.
class SignIn : public QObject {
  Q_OBJECT
 public:
  // Emits stored() after every sign-in kept, so a screen that shows the sign-in state follows one that ends while
  // it is on screen.
  static SignIn& events();

  // A login: the site's user record with the user name and password as typed.
  static bool login(const Json& record, const QString& username, const QString& password);
  // A guest registration: the credentials are the record's own "username" and "pass", each only where the record
  // holds a value for it (else the stored one stays).
  static bool guest(const Json& record);

  // The secret store's keys of the current state's passwords.
  static QString passwordKey();
  static QString recordPassKey();

  // Removes the passwords of every slot the preferences do not name: what a sign-in cut short left behind (the new
  // user's, when the preferences were not written yet; the old user's, when they were). Call once at start, after
  // the secrets are loaded.
  static void removeUnnamedSlots();

 signals:
  void stored();

 private:
  SignIn() = default;
  // false when the new passwords could not be stored; the old state then stays whole.
  static bool store(const Json& user, const std::optional<QString>& username, std::optional<QString> password);
};
