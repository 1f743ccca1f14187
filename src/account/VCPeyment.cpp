#include "account/VCPeyment.h"

#include <QUrl>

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
  SystemLauncher::open(QUrl(link, QUrl::StrictMode));
  leave(true);
}

QString VCPeyment::orderLink() const {
  const UserSetting user;
  const QString username = user.getUsername();
  const QString password = user.getPassword();
  const QString never = QStringLiteral("N/A");
  if (username == never || password == never) return {};
  return LinkMaker().getPaymentExt(str_order_id_, str_payment_method_, username, password);
}

void VCPeyment::leave(bool toRoot) {
  // Never runs once the screen is gone; the stack it was on may be gone too.
  DelayedCall::after(this, 0, [this, toRoot] {
    auto* nav = navigationController();
    if (!nav) return;
    if (toRoot)
      nav->popToRootViewController(true);
    else if (nav->topViewController() == this)
      nav->popViewController(true);
  });
}
