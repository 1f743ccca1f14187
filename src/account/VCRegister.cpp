#include "account/VCRegister.h"

#include "account/AccountLog.h"
#include "account/FormScreen.h"
#include "core/PrefSetting.h"
#include "net/LinkMaker.h"
#include "net/ParseData.h"
#include "platform/BusyIndicator.h"
#include "platform/NavigationController.h"
#include "ui_VCRegister.h"

VCRegister::VCRegister(QWidget* parent) : ViewController(parent) { setTitle(QStringLiteral("ثبت نام")); }

VCRegister::~VCRegister() = default;

void VCRegister::loadView() {
  Ui::VCRegister ui;
  ui.setupUi(this);
  txt_username = ui.txt_username;
  txt_email = ui.txt_email;
  txt_pass1 = ui.txt_pass1;
  txt_pass2 = ui.txt_pass2;
  btnRegister = ui.btnRegister;
  loading = ui.loading;
  connect(btnRegister, &QPushButton::clicked, this, &VCRegister::clickRegister);
}

void VCRegister::viewDidLoad() {
  FormScreen::prepare(this, {txt_username, txt_email, txt_pass1, txt_pass2}, btnRegister, loading);
}

void VCRegister::doneKeyboard() { FormScreen::doneKeyboard(this); }

void VCRegister::clickRegister() {
  // The first missing value wins; texts are taken as typed, and the e-mail address only has to be there.
  const QString missing = QStringLiteral("لطفا اطلاعات را تکمیل کنید");
  if (txt_username->text().isEmpty() || txt_email->text().isEmpty() || txt_pass1->text().isEmpty()) {
    PrefSetting::showToast(missing);
    return;
  }
  if (txt_pass1->text() != txt_pass2->text()) {
    PrefSetting::showToast(QStringLiteral("تکرار رمز عبور صحیح نیست"));
    return;
  }
  LinkMaker lm;
  // One registration at a time: a second tap would send the same request again.
  btnRegister->setEnabled(false);
  requests_.post(lm.getRegister(), lm.getRegisterParms(txt_username->text(), txt_pass1->text(), txt_email->text()),
                 [this](const QByteArray&, const QString& str_data) {
                   btnRegister->setEnabled(true);
                   loading->stopAnimating();
                   HandleRegisterResult(str_data);
                 });
  loading->startAnimating();
}

void VCRegister::HandleRegisterResult(const QString& str_data) {
  const Json reply = ParseData().toDic(str_data);
  // No reply, a broken transfer or a text that is not JSON: the site did not judge the registration.
  if (reply.is_null()) {
    qCInfo(lcAccount) << "registration request failed";
    PrefSetting::showToast(QStringLiteral("خطایی رخ داده است"));
    return;
  }
  const int error = json::number(reply, "error");
  qCInfo(lcAccount, "error=%d", error);
  if (error != 1) {
    PrefSetting::showToast(QStringLiteral("نام کاربری یا ایمیل تکراری است"));
    return;
  }
  PrefSetting::showToast(QStringLiteral(" ثبت نام با موفقیت انجام شد لطفا وارد شوید"));
  if (NavigationController* nav = navigationController()) nav->popViewController(true);
}
