#pragma once

#include <QPointer>
#include <QString>

#include "platform/ViewController.h"
#include "platform/WebViewDelegate.h"

class NavigationController;
class WebView;

// The hand-off to the site's payment page: it opens the page in the system browser and returns the navigation
// stack to the tab's first screen, or to the screen its gateway choice was opened over. When no program takes the
// page, the user is told and comes back to the screen below (the gateway choice or the promotion) to try again. The
// payment itself happens on the site; the application never learns its outcome, unless a page loaded into this
// screen's web view tells it.
class VCPeyment : public ViewController, public WebViewDelegate {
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
  // The payment status seen in the web view: "N/A", "NOK" or "OK".
  QString str_status() const { return str_status_; }
  // Where a payment handed off or given up leads: the screen given, while it is on the stack; else the tab's first.
  void setReturnTo(ViewController* screen) { returnTo_ = screen; }
  static void returnFromPayment(NavigationController* nav, ViewController* returnTo);

  void viewDidLoad() override;

  // Reads the status from the address of every page, and lets it load.
  bool shouldStartLoadWithRequest(WebView* webView, const QUrl& url, WebViewNavigationType type) override;
  // A page with a status leaves: a cancelled payment to the screen below, a paid one to the tab's first screen.
  void webViewDidFinishLoad(WebView* webView) override;

 private:
  // The order's link for the stored credentials; empty when none are stored.
  QString orderLink() const;
  // Leaves once the push that showed this screen is over.
  void leave(bool handedOff);

  QString str_order_id_;
  QString str_payment_method_;
  QString str_link_payment_;
  QString str_status_ = QStringLiteral("N/A");
  QPointer<ViewController> returnTo_;
};
