/*
 * Shows the advertiser's number on both labels and wires the two buttons: one places a call, the
 * other opens a text message to the number with the ad's title as its body. The number and title
 * must be set before viewDidLoad, which reads the number once. loadView must run first, because it
 * fills the outlets that viewDidLoad writes.
 */
#include "browse/VCShowADCall.h"

#include "core/PrefSetting.h"
#include "i18n/m_ml_Dic.h"
#include "platform/SystemLauncher.h"
#include "ui_VCShowADCall.h"

VCShowADCall::VCShowADCall(QWidget* parent) : ViewController(parent) {}

void VCShowADCall::loadView() {
  Ui::VCShowADCall ui;
  ui.setupUi(this);
  lbl_tell = ui.lbl_tell;
  lbl_sms = ui.lbl_sms;
  btn_tell = ui.btn_tell;
  btn_sms = ui.btn_sms;
  connect(btn_tell, &QPushButton::clicked, this, &VCShowADCall::click_call);
  connect(btn_sms, &QPushButton::clicked, this, &VCShowADCall::click_sms);
}

void VCShowADCall::viewDidLoad() {
  // An absent number leaves both labels empty, so the literal text "(null)" never shows.
  const QString shown = hasNumber() ? str_mobile : QString();
  lbl_sms->setText(shown);
  lbl_tell->setText(shown);
  PrefSetting().setAllFonts(this, 12);
  m_ml_Dic().vcTranslate(this);
}

bool VCShowADCall::hasNumber() const { return !str_mobile.isEmpty() && str_mobile != QLatin1String("(null)"); }

void VCShowADCall::click_call() {
  if (hasNumber()) SystemLauncher::call(str_mobile);
}

void VCShowADCall::click_sms() {
  if (hasNumber()) SystemLauncher::sendMessage(str_mobile, str_ad_title);
}
