#include "account/VCLogin.h"

#include "account/AccountLog.h"
#include "account/FormScreen.h"
#include "core/PrefSetting.h"
#include "core/UserRecord.h"
#include "core/UserSetting.h"
#include "net/LinkMaker.h"
#include "net/ParseData.h"
#include "platform/BusyIndicator.h"
#include "platform/NavigationController.h"
#include "ui_VCLogin.h"

namespace {
const QString kRefused = QStringLiteral("نام کاربری یا کلمه عبور صحیح نمی باشد.");
const QString kFailed = QStringLiteral("خطایی رخ داده است");
}  // namespace

VCLogin::VCLogin(QWidget* parent) : ViewController(parent) { setTitle(QStringLiteral("ورود")); }

VCLogin::~VCLogin() = default;

void VCLogin::loadView() {
  Ui::VCLogin ui;
  ui.setupUi(this);
  txt_username = ui.txt_username;
  txt_pass = ui.txt_pass;
  btnLogin = ui.btnLogin;
  btnForget = ui.btnForget;
  btnRegister = ui.btnRegister;
  loading = ui.loading;
  connect(btnLogin, &QPushButton::clicked, this, &VCLogin::clickLogin);
  connect(btnForget, &QPushButton::clicked, this, &VCLogin::clickForget);
  connect(btnRegister, &QPushButton::clicked, this, &VCLogin::clickRegister);
}

void VCLogin::viewDidLoad() { FormScreen::prepare(this, {txt_username, txt_pass}, btnLogin, loading); }

void VCLogin::doneKeyboard() { FormScreen::doneKeyboard(this); }

void VCLogin::clickLogin() {
  // Not trimmed: a field of blanks counts as filled.
  if (txt_pass->text().isEmpty() || txt_username->text().isEmpty()) {
    PrefSetting::showToast(kRefused);
    return;
  }
  doneKeyboard();
  LinkMaker lm;
  // One login at a time: a second tap would send the same request again.
  btnLogin->setEnabled(false);
  gd = requests_.post(lm.getLogin(), lm.LoginParms(txt_username->text(), txt_pass->text()),
                      [this](const QByteArray&, const QString& str_data) { onLoginReply(str_data); });
  loading->startAnimating();
}

void VCLogin::clickForget() {
  if (txt_username->text().isEmpty()) {
    PrefSetting::showToast(QStringLiteral("نام کاربری را وارد کنید"));
    return;
  }
  loading->startAnimating();
  strLinkForget = LinkMaker().getForgetPassword(txt_username->text());
  gd = requests_.get(
      strLinkForget, [this](const QByteArray&, const QString& str_data) { onForgetReply(str_data); },
      [this](int) { requestEnded(); });
}

void VCLogin::clickRegister() { performSegue(QStringLiteral("goRegister")); }

void VCLogin::requestEnded() {
  if (requests_.running() == 0) loading->stopAnimating();
}

void VCLogin::onForgetReply(const QString& str_data) {
  requestEnded();
  // Compared as text: only these two characters mean an unknown user name.
  PrefSetting::showToast(str_data == QLatin1String("-1") ? QStringLiteral("نام کاربری صحیح نمی باشد")
                                                         : QStringLiteral("رمز عبور به ایمیل شما ارسال شد"));
}

void VCLogin::onLoginReply(const QString& str_data) {
  requestEnded();
  btnLogin->setEnabled(true);
  const Json reply = ParseData().toDic(str_data);
  // No reply, a broken transfer or a text that is not JSON: the site did not judge the login.
  if (reply.is_null()) {
    qCInfo(lcAccount) << "login request failed";
    PrefSetting::showToast(kFailed);
    return;
  }
  const int error = json::number(reply, "error");
  qCInfo(lcAccount, "%d", error);
  const Json* user = json::object(reply, "user");
  if (error == 1 && user && user->is_object()) {
    qCInfo(lcAccount) << "yes that's true :-) :-D :-*";
    // The record and the typed credentials first, so the signed-in flag never stands for an older record.
    UserRecord::store(*user);
    UserSetting credentials;
    credentials.setPassword(txt_pass->text());
    credentials.setUsername(txt_username->text());
    UserRecord::setHasLogin(true);
    PrefSetting::showToast(QStringLiteral("ورود با موفقیت انجام گردید."));
    if (NavigationController* nav = navigationController()) nav->popViewController(true);
    return;
  }
  if (error == 1 || error == 0) {
    // A success without a user record counts as a refusal: nothing to store.
    qCInfo(lcAccount) << "incorrect login information !!! :-|";
    PrefSetting::showToast(kRefused);
  }
}
