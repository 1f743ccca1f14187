#include "account/AccountRequests.h"

#include <QPointer>

#include "account/AccountLog.h"
#include "core/PrefSetting.h"
#include "core/SignIn.h"
#include "net/LinkMaker.h"
#include "net/ParseData.h"
#include "net/RoutedRequests.h"

namespace {
const QString kRefused = QStringLiteral("نام کاربری یا کلمه عبور صحیح نمی باشد.");
const QString kFailed = QStringLiteral("خطایی رخ داده است");

// Lives as long as the process, so a reply is delivered after its screen was closed.
RoutedRequests& detached() {
  static RoutedRequests requests;
  return requests;
}

// Passes the outcome to the screen only while it is there.
template <class Outcome>
auto toScreen(QObject* screen, std::function<void(Outcome)> onScreen) {
  return [guard = QPointer<QObject>(screen), onScreen = std::move(onScreen)](Outcome outcome) {
    if (guard && onScreen) onScreen(outcome);
  };
}

AccountRequests::Login applyLogin(const QString& str_data, const QString& username, const QString& password) {
  using Login = AccountRequests::Login;
  const Json reply = ParseData().toDic(str_data);
  // No reply, a broken transfer or a text that is not JSON: the site did not judge the login.
  if (reply.is_null()) {
    qCInfo(lcAccount) << "login request failed";
    PrefSetting::showToast(kFailed);
    return Login::Failed;
  }
  const int error = json::number(reply, "error");
  qCInfo(lcAccount, "%d", error);
  const Json* user = json::object(reply, "user");
  if (error == 1 && user && user->is_object()) {
    qCInfo(lcAccount) << "yes that's true :-) :-D :-*";
    if (!SignIn::login(*user, username, password)) {
      PrefSetting::showToast(kFailed);
      return Login::Failed;
    }
    PrefSetting::showToast(QStringLiteral("ورود با موفقیت انجام گردید."));
    return Login::SignedIn;
  }
  if (error != 1 && error != 0) return Login::Unjudged;
  // A success without a user record counts as a refusal: nothing to store.
  qCInfo(lcAccount) << "incorrect login information !!! :-|";
  PrefSetting::showToast(kRefused);
  return Login::Refused;
}

bool judgeRegistration(const QString& str_data) {
  const Json reply = ParseData().toDic(str_data);
  // No reply, a broken transfer or a text that is not JSON: the site did not judge the registration.
  if (reply.is_null()) {
    qCInfo(lcAccount) << "registration request failed";
    PrefSetting::showToast(kFailed);
    return false;
  }
  const int error = json::number(reply, "error");
  qCInfo(lcAccount, "error=%d", error);
  if (error != 1) {
    PrefSetting::showToast(QStringLiteral("نام کاربری یا ایمیل تکراری است"));
    return false;
  }
  PrefSetting::showToast(QStringLiteral(" ثبت نام با موفقیت انجام شد لطفا وارد شوید"));
  return true;
}
}  // namespace

bool AccountRequests::login(const QString& username, const QString& password, QObject* screen,
                            std::function<void(Login)> onScreen) {
  // The password is tested first; both give the same message.
  if (password.isEmpty() || username.isEmpty()) {
    PrefSetting::showToast(kRefused);
    return false;
  }
  const LinkMaker lm;
  detached().post(lm.getLogin(), lm.LoginParms(username, password),
                  [username, password, tell = toScreen(screen, std::move(onScreen))](
                      const QByteArray&, const QString& str_data) { tell(applyLogin(str_data, username, password)); });
  return true;
}

void AccountRequests::registerUser(const QString& username, const QString& password, const QString& email,
                                   QObject* screen, std::function<void(bool registered)> onScreen) {
  const LinkMaker lm;
  detached().post(lm.getRegister(), lm.getRegisterParms(username, password, email),
                  [tell = toScreen(screen, std::move(onScreen))](const QByteArray&, const QString& str_data) {
                    tell(judgeRegistration(str_data));
                  });
}
