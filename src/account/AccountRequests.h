#pragma once

#include <QObject>
#include <QString>
#include <functional>

// The account's requests whose outcome changes what is stored or must be told: a login and a registration. They
// belong to no screen. Each reply is applied (a login's record, credentials and "has_login") and told by its toast
// whether or not the screen that sent the request is still open; that screen, while it is, hears the outcome after.
class AccountRequests {
 public:
  enum class Login {
    SignedIn,
    Refused,
    // No reply, or one that is no JSON, or the sign-in could not be stored.
    Failed,
    // An "error" the site gives no meaning: nothing told.
    Unjudged,
  };

  // Sends the login unless a field is empty, which is refused by toast with nothing sent; answers whether it was
  // sent. Texts are taken as typed: a field of blanks counts as filled.
  static bool login(const QString& username, const QString& password, QObject* screen,
                    std::function<void(Login)> onScreen);
  // Sends the registration; onScreen hears whether the site took it.
  static void registerUser(const QString& username, const QString& password, const QString& email, QObject* screen,
                           std::function<void(bool registered)> onScreen);
};
