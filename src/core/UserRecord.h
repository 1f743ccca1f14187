#pragma once

#include <QString>
#include <optional>

#include "platform/Json.h"

// The signed-in user's record as the site sent it ("user" of the login or guest-registration reply), and the
// signed-in flag. The record is kept under "user_data" without its "pass", which lives in the secret store
// only; load() puts it back for the readers that send the record whole.
class UserRecord {
 public:
  // Replaces the stored record. A record without "pass" leaves no password of an earlier user behind.
  static void store(const Json& user);
  // The record as the preferences keep it (without "pass"), and its "pass" as JSON text for the secret store, so a
  // number or a text comes back as the site sent it.
  struct Parts {
    Json record;
    std::optional<QString> pass;
  };
  static Parts split(const Json& user);
  // The stored record with its "pass" (last member), or a null Json when none is stored.
  static Json load();

  // The secret store's key of the record's "pass"; read into memory at start with the credentials.
  static QString secretKey();

  // "has_login" is "YES".
  static bool hasLogin();
  // "YES" or "NO"; a logout writes only this and leaves the record stored.
  static void setHasLogin(bool signedIn);
};
