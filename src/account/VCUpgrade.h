#pragma once

#include <QPushButton>
#include <QString>

#include "net/GetDataDelegate.h"
#include "net/LinkMaker.h"
#include "platform/Json.h"
#include "platform/ViewController.h"

class BusyIndicator;

// The two paid promotions of an ad, featuring it and moving it to the top of the lists, with their current prices
// from a fresh copy of the site's settings. A tap hands the promotion's payment link on with "goPayment".
class VCUpgrade : public ViewController, public GetDataDelegate {
  Q_OBJECT
  Q_PROPERTY(int ad_id READ ad_id WRITE setAd_id)
 public:
  explicit VCUpgrade(QWidget* parent = nullptr);

  int ad_id() const { return ad_id_; }
  void setAd_id(int id) { ad_id_ = id; }
  // The link built by the last tap.
  QString str_link_payment() const { return str_link_payment_; }

  void loadView() override;
  void viewDidLoad() override;
  void prepareForSegue(const Segue& segue, QObject* sender) override;

  void onCompleteData(const QByteArray& data, const QString& str_data) override;
  void onError(int code) override;

  void click_vip() { goPaymentVIP(); }
  void click_nardeban() { goPaymentNARD(); }
  void goPaymentVIP();
  void goPaymentNARD();

  QPushButton* btn_vip = nullptr;
  QPushButton* btn_nardebam = nullptr;
  BusyIndicator* loading = nullptr;

 private:
  using PromotionLink = QString (LinkMaker::*)(const QString& json) const;
  void goPayment(PromotionLink link);
  // "id", and the stored record's "username" and "pass" where it has them.
  Json promotionRequest() const;
  // The price's place in the title holds the reply's value; a reply without it leaves the layout's title.
  static void showPrice(QPushButton* button, const QString& format, const Json& settings, const char* key);

  int ad_id_ = 0;
  QString str_link_payment_;
};
