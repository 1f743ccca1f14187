#pragma once

#include <QPointer>
#include <QPushButton>
#include <QString>
#include <vector>

#include "core/PaymentMethod.h"
#include "platform/TableViewDataSource.h"
#include "platform/TableViewDelegate.h"
#include "platform/ViewController.h"

class TableView;

// The payment gateway choice for a new ad's order: the gateways the site enables, one to pick, then the hand-off
// to the site's payment page. The way back, and the hand-off, lead past the ad form to the tab's first screen; a
// choice opened over some other screen ("return_to": an ad whose form was left) leads back to that screen.
class VCOrderDetail : public ViewController, public TableViewDataSource, public TableViewDelegate {
  Q_OBJECT
  Q_PROPERTY(int order_id READ order_id WRITE setOrder_id)
  Q_PROPERTY(int ad_id READ ad_id WRITE setAd_id)
  Q_PROPERTY(QObject* return_to READ returnTo WRITE setReturnTo)
 public:
  explicit VCOrderDetail(QWidget* parent = nullptr);

  int order_id() const { return order_id_; }
  void setOrder_id(int id) { order_id_ = id; }
  int ad_id() const { return ad_id_; }
  void setAd_id(int id) { ad_id_ = id; }
  QObject* returnTo() const { return returnTo_; }
  void setReturnTo(QObject* screen) { returnTo_ = qobject_cast<ViewController*>(screen); }

  void loadView() override;
  void viewDidLoad() override;
  void prepareForSegue(const Segue& segue, QObject* sender) override;

  int numberOfRows(TableView* tableView) override;
  TableViewCell* cellForRow(TableView* tableView, int row) override;
  void didSelectRow(TableView* tableView, int row) override;

  void clickPay();
  void clickPayBack();

  // The name a gateway is shown by: the three well-known ones in Persian, any other title unchanged.
  static QString Translate(const QString& title);

  TableView* tableV = nullptr;
  QPushButton* btn_pay = nullptr;
  QPushButton* btn_back = nullptr;

 private:
  int order_id_ = 0;
  int ad_id_ = 0;
  QPointer<ViewController> returnTo_;
  std::vector<PaymentMethod> arr_pay_methods;
  QString str_selected_method;
};
