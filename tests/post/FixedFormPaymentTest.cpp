#include <gtest/gtest.h>

#include <QPushButton>

#include "AppFixture.h"
#include "Doubles.h"
#include "SiteDocs.h"
#include "Wait.h"
#include "core/PrefSetting.h"
#include "core/UserRecord.h"
#include "platform/NavigationController.h"
#include "platform/PlatformText.h"
#include "platform/Storyboard.h"
#include "platform/Toast.h"
#include "post/PostScreens.h"
#include "post/VCNew_EditAD.h"

namespace {

// The fixed form's hand-off of a featured ad to the site's payment page.
class FixedFormPaymentTest : public AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    registerPostScreens(Storyboard::main());
    sitedocs::storeSettings(sitedocs::settings());
    site.reply("tarvex_setting", sitedocs::settings().dump());
    site.reply("tarvex_send_ads", R"({"data": 57})");
    UserRecord::store({{"id", 7}, {"username", "sara"}, {"pass", "pw"}});
    UserRecord::setHasLogin(true);
  }

  UrlOpenerRecorder refusing{false};
};

TEST_F(FixedFormPaymentTest, WhenNoProgramTakesThePageTheFormStaysAndOffersThePaymentAgain) {
  auto* root = new ViewController();
  NavigationController* nav = showInNavigation(root);
  auto* form = qobject_cast<VCNew_EditAD*>(Storyboard::main().instantiateViewControllerWithIdentifier("VCNew_EditAD"));
  form->setProperty("cat_id", 31);
  nav->pushViewController(form, false);
  form->btn_vip->click();
  form->btn_send->click();
  ASSERT_TRUE(waitUntil([] { return Toast::shownTexts().contains(PlatformText::noProgramFor("http")); }));
  ASSERT_EQ(nav->topViewController(), form);
  const QList<QUrl> offered = refusing.opened();
  ASSERT_EQ(offered.size(), 1);
  EXPECT_TRUE(form->btn_send->isEnabled());

  // With a browser, a tap on send opens the same page and the form closes; the ad is not sent again.
  UrlOpenerRecorder accepting;
  form->btn_send->click();
  ASSERT_TRUE(waitUntil([&] { return nav->topViewController() == root; }));
  EXPECT_EQ(accepting.opened(), offered);
  EXPECT_EQ(site.count("tarvex_send_ads"), 1u);
}

}  // namespace
