/*
 * Serves login, registration, password-less registration and forgotten-password requests against
 * the users in SiteStore. New records get the next user id and keep the password as given, so
 * later checkUser calls, payment links included, can compare it. Login and password-less
 * registration also set signedInUser.
 */
#include "Routes.h"

namespace demo {
namespace {

bool plausibleEmail(const std::string& e) {
  const size_t at = e.find('@');
  return at != std::string::npos && at > 0 && e.find('.', at) != std::string::npos && e.find(' ') == std::string::npos;
}

// The site's user record. It carries the password because the app reuses it for
// the payment links.
Json addUser(SiteStore& s, const std::string& username, const std::string& pass, const std::string& email) {
  Json user = {
      {"id", s.nextUserId++}, {"username", username}, {"pass", pass}, {"email", email}, {"display_name", username}};
  s.users.push_back(user);
  return user;
}

Reply login(const SiteRequest& req, SiteStore& s) {
  const Json* user = s.checkUser(text(req.in, "username"), text(req.in, "pass"));
  // Error 1 is success and 0 is refusal, as in the picture upload.
  if (!user) return jsonReply({{"error", 0}});
  s.signedInUser = static_cast<int>(number(*user, "id"));
  return jsonReply({{"error", 1}, {"user", *user}});
}

Reply registerUser(const SiteRequest& req, SiteStore& s) {
  const std::string username = text(req.in, "username"), pass = text(req.in, "pass"), email = text(req.in, "email");
  // A name or email already taken is refused, so each stays unique among users.
  if (username.empty() || pass.empty() || !plausibleEmail(email) || s.findUserByName(username) ||
      s.findUserByEmail(email))
    return jsonReply({{"error", 0}});
  addUser(s, username, pass, email);
  return jsonReply({{"error", 1}});
}

Reply registerByEmail(const SiteRequest& req, SiteStore& s) {
  const std::string email = text(req.in, "email");
  if (!plausibleEmail(email)) return jsonReply({{"result", {{"status", 0}, {"msg", "لطفا یک ایمیل معتبر وارد کنید"}}}});
  if (s.findUserByEmail(email)) return jsonReply({{"result", {{"status", -1}, {"msg", "ایمیل تکراری است"}}}});
  std::string username = email.substr(0, email.find('@'));
  for (int n = 2; s.findUserByName(username); ++n) username = email.substr(0, email.find('@')) + std::to_string(n);
  // Nothing is mailed here: the app takes the password from the record in the
  // reply.
  const std::string pass = "guest" + std::to_string(1000 + s.nextPassword++);
  const Json user = addUser(s, username, pass, email);
  s.signedInUser = static_cast<int>(number(user, "id"));
  return jsonReply({{"result", {{"status", 1}, {"user", user}, {"msg", ""}}}});
}

Reply forget(const SiteRequest& req, SiteStore& s) {
  const std::string name = text(req.in, "user_name");
  // user_name may hold a name or an e-mail; the reply is "-1" when neither matches and "1"
  // otherwise.
  if (!s.findUserByName(name) && !s.findUserByEmail(name)) return textReply("-1");
  return textReply("1");
}

}  // namespace

void addUserRoutes(Routes& routes) {
  routes["tarvex_login"] = login;
  routes["tarvex_register"] = registerUser;
  routes["tarvex_register_without_password"] = registerByEmail;
  routes["tarvex_forget"] = forget;
}

}  // namespace demo
