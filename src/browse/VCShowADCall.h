#pragma once

#include <QLabel>
#include <QPushButton>

#include "platform/ViewController.h"

// The advertiser's number with a phone call and a text message whose body is the ad's title. An absent number ("" or
// "(null)") shows nothing and does nothing.
class VCShowADCall : public ViewController {
  Q_OBJECT
 public:
  explicit VCShowADCall(QWidget* parent = nullptr);

  void setStr_mobile(const QString& number) { str_mobile = number; }
  void setStr_ad_title(const QString& title) { str_ad_title = title; }

  void loadView() override;
  void viewDidLoad() override;

  void click_call();
  void click_sms();

  // Outlets.
  QLabel* lbl_tell = nullptr;
  QLabel* lbl_sms = nullptr;
  QPushButton* btn_tell = nullptr;
  QPushButton* btn_sms = nullptr;

 private:
  bool hasNumber() const;

  QString str_mobile;
  QString str_ad_title;
};
