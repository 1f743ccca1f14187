// The login reply as it is judged and its user record stored, then read by everything that reads the signed-in
// user, also after a restart; and the registration reply as it is judged. Input: the login reply, a line "--", the
// registration reply; an empty reply is a transfer that broke off.
#include <QEventLoop>
#include <QTimer>
#include <QUrlQuery>

#include "FakeSite.h"
#include "FuzzHome.h"
#include "account/AccountRequests.h"
#include "core/AppSetting.h"
#include "core/UserRecord.h"
#include "core/UserSetting.h"
#include "net/ParseData.h"
#include "platform/UserDefaults.h"
#include "post/AdSend.h"

namespace {

// Typed by the user: texts a query or a JSON text could misread.
const QString kUser = QStringLiteral("سارا +&%#=\"");
const QString kPass = QStringLiteral("p+a&s=s%20#\\\"");

// Runs the event loop until the outcome arrives.
template <class Outcome, class Send>
Outcome await(Send send) {
  QObject screen;
  QEventLoop loop;
  std::optional<Outcome> outcome;
  send(&screen, [&](Outcome o) {
    outcome = o;
    loop.quit();
  });
  QTimer::singleShot(20000, &loop, &QEventLoop::quit);
  if (!outcome) loop.exec();
  fuzzCheck(outcome.has_value(), "a request to the site ends in an outcome");
  return *outcome;
}

// The record as the site sent it, its "pass" last.
Json passLast(const Json& user) {
  Json record = user;
  const auto pass = record.find("pass");
  if (pass == record.end()) return record;
  Json value = *pass;
  record.erase(pass);
  record["pass"] = std::move(value);
  return record;
}

// What the featured payment link hands the site: its "in" as JSON.
Json paymentRequest() {
  const QUrl link = AdSend::featuredPaymentLink(7);
  const QString in = QUrlQuery(link).queryItemValue(QStringLiteral("in"), QUrl::FullyDecoded);
  return ParseData().toDic(in);
}

void checkSignedIn(const Json& user) {
  const Json expected = passLast(user);
  fuzzCheck(UserRecord::hasLogin(), "a login the site took signs in");
  fuzzCheck(UserRecord::load() == expected, "the stored record reads as the site sent it");
  fuzzCheck(UserSetting().getUsername() == kUser && UserSetting().getPassword() == kPass,
            "the typed user name and password are kept");
  fuzzCheck(AppSetting().getUserID() == json::number(user, "id"), "the user id reads from the record");
  Json request = {{"id", 7}};
  for (const char* key : {"username", "pass"})
    if (const Json* value = json::member(user, key)) request[key] = *value;
  fuzzCheck(paymentRequest() == request, "the payment link carries the record's user name and pass");
  UserDefaults::reloadStandard();
  fuzzCheck(UserRecord::hasLogin() && UserRecord::load() == expected, "the sign-in outlives a restart");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  startFuzzApp(argc, argv);
  fuzzSite();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QStringList replies = fuzzParts(data, size, 2);
  FakeSite& site = fuzzSite();
  site.reply("tarvex_login", fuzzReply(replies[0]));
  site.reply("tarvex_register", fuzzReply(replies[1]));
  UserRecord::setHasLogin(false);

  const auto login = await<AccountRequests::Login>(
      [](QObject* screen, auto tell) { AccountRequests::login(kUser, kPass, screen, tell); });
  const Json reply = ParseData().toDic(replies[0]);
  const Json* user = json::object(reply, "user");
  if (login == AccountRequests::Login::SignedIn) {
    fuzzCheck(user && user->is_object(), "only a reply with a user record signs in");
    checkSignedIn(*user);
  } else {
    fuzzCheck(!UserRecord::hasLogin(), "a login the site did not take leaves nobody signed in");
  }

  (void)await<bool>([](QObject* screen, auto tell) {
    AccountRequests::registerUser(kUser, kPass, QStringLiteral("a@b.ir"), screen, tell);
  });
  site.clearRequests();
  endFuzzInput();
  return 0;
}
