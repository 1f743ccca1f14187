#include "account/VCPeyment.h"

#include <QUrl>

#include "account/AccountLog.h"
#include "core/PrefSetting.h"
#include "core/UserSetting.h"
#include "i18n/m_ml_Dic.h"
#include "net/LinkMaker.h"
#include "platform/DelayedCall.h"
#include "platform/NavigationController.h"
#include "platform/SystemLauncher.h"

VCPeyment::VCPeyment(QWidget* parent) : ViewController(parent) {}

void VCPeyment::viewDidLoad() {
  m_ml_Dic().vcTranslate(this);
  const QString link = str_link_payment_.isEmpty() ? orderLink() : str_link_payment_;
  if (link.isEmpty()) {
    // A link with "N/A" for the user would only reach the site's error page.
    PrefSetting::showToast(QStringLiteral("لطفا با حساب کاربری خود وارد شوید"));
    leave(false);
    return;
  }
  // Where nothing takes the link the user is told so, and the choice below stays for another try.
  leave(SystemLauncher::open(QUrl(link, QUrl::StrictMode)));
}

QString VCPeyment::orderLink() const {
  const UserSetting user;
  const QString username = user.getUsername();
  const QString password = user.getPassword();
  const QString never = QStringLiteral("N/A");
  if (username == never || password == never) return {};
  return LinkMaker().getPaymentExt(str_order_id_, str_payment_method_, username, password);
}

void VCPeyment::leave(bool handedOff) {
  // Never runs once the screen is gone; the stack it was on may be gone too.
  DelayedCall::after(this, 0, [this, handedOff] {
    auto* nav = navigationController();
    if (!nav) return;
    if (handedOff)
      returnFromPayment(nav, returnTo_);
    else if (nav->topViewController() == this)
      nav->popViewController(true);
  });
}

void VCPeyment::returnFromPayment(NavigationController* nav, ViewController* returnTo) {
  if (!nav) return;
  if (returnTo && nav->viewControllers().contains(returnTo))
    nav->popToViewController(returnTo, true);
  else
    nav->popToRootViewController(true);
}

bool VCPeyment::shouldStartLoadWithRequest(WebView* webView, const QUrl& url, WebViewNavigationType type) {
  (void)webView;
  (void)type;
  const QString text = url.toString(QUrl::FullyEncoded);
  if (text.contains(QLatin1String("Status=NOK")))
    str_status_ = QStringLiteral("NOK");
  else if (text.contains(QLatin1String("Status=OK")))
    str_status_ = QStringLiteral("OK");
  // The query stays out of the log: payment pages carry the credentials and the gateway's tokens there.
  qCInfo(lcAccount).noquote() << "Payment LINK=" + url.toString(QUrl::RemoveQuery | QUrl::RemoveUserInfo);
  qCInfo(lcAccount).noquote() << "Payment STATUS=" + str_status_;
  return true;
}

void VCPeyment::webViewDidFinishLoad(WebView* webView) {
  (void)webView;
  NavigationController* nav = navigationController();
  if (str_status_ == QLatin1String("NOK")) {
    PrefSetting::showToast(QStringLiteral("انصراف در پرداخت"));
    if (nav && nav->topViewController() == this) nav->popViewController(true);
  }
  if (str_status_ == QLatin1String("OK")) {
    PrefSetting::showToast(QStringLiteral("پرداخت با موفقیت انجام شد"));
    returnFromPayment(nav, returnTo_);
  }
}
