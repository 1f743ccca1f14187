#include "account/VCLogin.h"

#include "account/FormScreen.h"
#include "core/PrefSetting.h"
#include "net/LinkMaker.h"
#include "platform/BusyIndicator.h"
#include "platform/NavigationController.h"
#include "ui_VCLogin.h"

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

void VCLogin::viewDidLoad() {
  FormScreen::prepare(this, {txt_username, txt_pass}, btnLogin, loading);
  // Return after the password logs in as the button does, and not while a login runs (the button is off then).
  connect(txt_pass, &QLineEdit::returnPressed, btnLogin, &QPushButton::click);
}

void VCLogin::doneKeyboard() { FormScreen::doneKeyboard(this); }

void VCLogin::clickLogin() {
  const bool sent = AccountRequests::login(txt_username->text(), txt_pass->text(), this,
                                           [this](AccountRequests::Login outcome) { onLoginOutcome(outcome); });
  if (!sent) return;
  doneKeyboard();
  // One login at a time: a second tap would send the same request again.
  btnLogin->setEnabled(false);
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
  // The login runs while its button is off.
  if (requests_.running() == 0 && btnLogin->isEnabled()) loading->stopAnimating();
}

void VCLogin::onForgetReply(const QString& str_data) {
  requestEnded();
  // Compared as text: only these two characters mean an unknown user name.
  PrefSetting::showToast(str_data == QLatin1String("-1") ? QStringLiteral("نام کاربری صحیح نمی باشد")
                                                         : QStringLiteral("رمز عبور به ایمیل شما ارسال شد"));
}

void VCLogin::onLoginOutcome(AccountRequests::Login outcome) {
  btnLogin->setEnabled(true);
  requestEnded();
  if (outcome != AccountRequests::Login::SignedIn) return;
  if (NavigationController* nav = navigationController()) nav->popViewController(true);
}
