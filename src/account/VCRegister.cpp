/*
 * The registration screen: the layout's fields are prepared by the form helper, a tap checks them
 * and hands the name, password and e-mail to AccountRequests, and the result callback re-enables
 * the button, stops the indicator and, only on success, pops the screen from its navigation stack.
 */
#include "account/VCRegister.h"

#include "account/AccountRequests.h"
#include "account/FormScreen.h"
#include "core/PrefSetting.h"
#include "platform/BusyIndicator.h"
#include "platform/NavigationController.h"
#include "ui_VCRegister.h"

VCRegister::VCRegister(QWidget* parent) : ViewController(parent) { setTitle(QStringLiteral("ثبت نام")); }

VCRegister::~VCRegister() = default;

void VCRegister::loadView() {
  // The generated Ui struct lives only in this call, so its widget pointers are copied into the
  // outlets; the widgets themselves belong to the screen.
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
  // One registration at a time: a second tap would send the same request again.
  btnRegister->setEnabled(false);
  // The password sent is txt_pass1's, which equals txt_pass2 by this point.
  AccountRequests::registerUser(txt_username->text(), txt_pass1->text(), txt_email->text(), this,
                                [this](bool registered) { HandleRegisterResult(registered); });
  loading->startAnimating();
}

void VCRegister::HandleRegisterResult(bool registered) {
  btnRegister->setEnabled(true);
  loading->stopAnimating();
  // A refused registration keeps the screen and everything typed, so the user can correct a field
  // and tap again.
  if (!registered) return;
  if (NavigationController* nav = navigationController()) nav->popViewController(true);
}
