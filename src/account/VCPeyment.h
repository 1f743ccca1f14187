#pragma once

#include <QString>

#include "platform/ViewController.h"

// The hand-off to the site's payment page: it opens the page in the system browser and returns the navigation
// stack to the tab's first screen. The payment itself happens on the site; the application never learns its
// outcome.
class VCPeyment : public ViewController {
  Q_OBJECT
  Q_PROPERTY(QString str_order_id READ str_order_id WRITE setStr_order_id)
  Q_PROPERTY(QString str_payment_method READ str_payment_method WRITE setStr_payment_method)
  Q_PROPERTY(QString str_link_payment READ str_link_payment WRITE setStr_link_payment)
 public:
  explicit VCPeyment(QWidget* parent = nullptr);

  QString str_order_id() const { return str_order_id_; }
  void setStr_order_id(const QString& id) { str_order_id_ = id; }
  QString str_payment_method() const { return str_payment_method_; }
  void setStr_payment_method(const QString& key) { str_payment_method_ = key; }
  // A payment link built by the opener (a promotion's), opened in place of the order's.
  QString str_link_payment() const { return str_link_payment_; }
  void setStr_link_payment(const QString& link) { str_link_payment_ = link; }

  void viewDidLoad() override;

 private:
  // The order's link for the stored credentials; empty when none are stored.
  QString orderLink() const;
  // Leaves once the push that showed this screen is over.
  void leave(bool toRoot);

  QString str_order_id_;
  QString str_payment_method_;
  QString str_link_payment_;
};
