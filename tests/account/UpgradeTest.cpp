/*
 * Checks the promotion screen. It fetches settings to put prices in its two button titles. A tap
 * opens a payment link whose "in" query holds JSON with the ad id and the stored credentials. If
 * the link cannot be opened, or the user is signed out, a toast shows instead. SetUp registers the
 * account screens and stores default settings. show puts a plain root in a navigation controller
 * and pushes a storyboard-made VCUpgrade, with an optional ad_id property. opened() waits for a
 * recorded URL and parses its "in" value.
 */
#include <gtest/gtest.h>

#include <QPushButton>

#include "AppFixture.h"
#include "Doubles.h"
#include "PaymentLinks.h"
#include "SiteDocs.h"
#include "Wait.h"
#include "account/AccountScreens.h"
#include "account/VCUpgrade.h"
#include "browse/BrowseScreens.h"
#include "browse/VCShowAD.h"
#include "core/UserRecord.h"
#include "platform/BarButtonItem.h"
#include "platform/BusyIndicator.h"
#include "platform/NavigationController.h"
#include "platform/PlatformText.h"
#include "platform/Storyboard.h"
#include "platform/Toast.h"

namespace {

class UpgradeTest : public AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    registerAccountScreens(Storyboard::main());
    sitedocs::storeSettings(sitedocs::settings());
  }

  // A separate root lets tests see the screen pop back to it after a successful open.
  VCUpgrade* show(std::optional<int> adId = std::nullopt) {
    root = new ViewController();
    nav = showInNavigation(root);
    upgrade = qobject_cast<VCUpgrade*>(Storyboard::main().instantiateViewControllerWithIdentifier("VCUpgrade"));
    // Set by name, as the ad page sets it.
    if (adId) upgrade->setProperty("ad_id", *adId);
    nav->pushViewController(upgrade, false);
    return upgrade;
  }
  bool pricesArrived() const {
    // Requires exactly one settings request, so a test that shows the screen again must clear the
    // request log first.
    return waitUntil([&] { return site.count("tarvex_setting") == 1 && !upgrade->loading->isAnimating(); });
  }
  // Sets both the record and the has-login flag. The signed-out test stores a record but leaves
  // the flag false.
  static void signIn(const Json& record) {
    UserRecord::store(record);
    UserRecord::setHasLogin(true);
  }
  // The promotion request the opened link carries, as the site decodes it.
  Json opened() const {
    // Gives null Json when nothing was opened in time, so the comparison fails rather than parsing
    // nothing.
    if (!waitUntil([&] { return !opener.opened().isEmpty(); })) return Json();
    return json::parse(ss(siteQueryValue(opener.opened().last(), "in")));
  }

  // A recorder created later takes over the opens, as the refusing and accepting recorders in the
  // retry test show.
  UrlOpenerRecorder opener;
  ViewController* root = nullptr;
  NavigationController* nav = nullptr;
  VCUpgrade* upgrade = nullptr;
};

// Prices are used whether they arrive as a number (sticky_price 250) or as a string (on_top
// "100").
TEST_F(UpgradeTest, TitlesShowTheFreshPrices) {
  Json fresh = sitedocs::settings();
  fresh["sticky_price"] = 250;
  fresh["on_top"] = "100";
  site.reply("tarvex_setting", fresh.dump());
  show();
  ASSERT_TRUE(pricesArrived());
  EXPECT_EQ(upgrade->btn_vip->text(), "آگهی ویژه 250 تومان");
  EXPECT_EQ(upgrade->btn_nardebam->text(), "نردبان آگهی 100 تومان");
}

// Neither a settings document without price keys nor a non-JSON body changes the base titles.
TEST_F(UpgradeTest, AReplyWithoutPricesLeavesTheTitles) {
  for (const std::string& reply : {sitedocs::settings().dump(), std::string("<html>busy</html>")}) {
    SCOPED_TRACE(reply.substr(0, 20));
    // Keeps the exactly-one-request condition of pricesArrived true on the second pass.
    site.clearRequests();
    site.reply("tarvex_setting", reply);
    show();
    ASSERT_TRUE(pricesArrived());
    EXPECT_EQ(upgrade->btn_vip->text(), "آگهی ویژه");
    EXPECT_EQ(upgrade->btn_nardebam->text(), "نردبان آگهی");
  }
}

TEST_F(UpgradeTest, ATapOpensThePromotionsPaymentLinkForTheAdAndTheUser) {
  site.reply("tarvex_setting", sitedocs::settings().dump());
  signIn({{"id", 7}, {"username", "sara"}, {"pass", "p+a&ss"}, {"email", "s@x.ir"}});
  show(131);
  upgrade->btn_vip->click();
  // The request carries the ad id, username and password. The user's own id and email are left
  // out. "+" and "&" in the password survive the trip through the query.
  EXPECT_EQ(opened(), Json({{"id", 131}, {"username", "sara"}, {"pass", "p+a&ss"}}));
  EXPECT_TRUE(opener.opened().last().toString().startsWith(site.url() + "/?tarvex_payment&in="));
  // After the link opens, the screen leaves and the root is on top again.
  ASSERT_TRUE(waitUntil([&] { return nav->topViewController() == root; }));
}

TEST_F(UpgradeTest, WhenNoProgramTakesThePageThePromotionStaysForAnotherTry) {
  site.reply("tarvex_setting", sitedocs::settings().dump());
  signIn({{"id", 7}, {"username", "sara"}, {"pass", "pw"}});
  show(131);
  // The refusing recorder makes the open fail: the screen stays, the toast names the missing
  // program for the http scheme, and a later tap with an accepting recorder succeeds.
  UrlOpenerRecorder refusing(false);
  upgrade->btn_vip->click();
  ASSERT_TRUE(waitUntil([&] { return nav->topViewController() == upgrade; }));
  EXPECT_EQ(Toast::shownTexts(), QStringList{PlatformText::noProgramFor("http")});
  EXPECT_EQ(refusing.opened().size(), 1);
  UrlOpenerRecorder accepting;
  upgrade->btn_nardebam->click();
  ASSERT_TRUE(waitUntil([&] { return nav->topViewController() == root; }));
  EXPECT_EQ(accepting.opened().size(), 1);
}

// On the ad page the upgrade button is enabled and listed among the right bar items only for the
// owner's ad. The last pass leaves the owner's page on top, and the id set by setAD reaches the
// request.
TEST_F(UpgradeTest, TheOwnersAdPageOpensThePromotionOfItsAd) {
  registerBrowseScreens(Storyboard::main());
  site.reply("tarvex_setting", sitedocs::settings().dump());
  signIn({{"id", 7}, {"username", "sara"}, {"pass", "pw"}});
  for (const bool mine : {false, true}) {
    auto* page = qobject_cast<VCShowAD*>(Storyboard::main().instantiateViewControllerWithIdentifier("VCShowAD"));
    page->setAD(sitedocs::ad(131));
    page->setMyAD(mine);
    nav = showInNavigation(page);
    EXPECT_EQ(page->btn_upgrade->isEnabled(), mine);
    EXPECT_EQ(page->navigationItem()->rightBarButtonItems().contains(page->btn_upgrade), mine);
  }
  qobject_cast<VCShowAD*>(nav->topViewController())->btn_upgrade->trigger();
  upgrade = qobject_cast<VCUpgrade*>(nav->topViewController());
  ASSERT_NE(upgrade, nullptr);
  upgrade->btn_vip->click();
  EXPECT_EQ(json::number(opened(), "id"), 131);
}

// Without ad_id the id goes as 0, a record with no pass sends no pass key, and the ladder button
// uses the on-top payment endpoint.
TEST_F(UpgradeTest, WithoutAnAdIdOrAPasswordTheRequestCarriesWhatThereIs) {
  site.reply("tarvex_setting", sitedocs::settings().dump());
  signIn({{"id", 7}, {"username", "sara"}});
  show();
  upgrade->btn_nardebam->click();
  EXPECT_EQ(opened(), Json({{"id", 0}, {"username", "sara"}}));
  EXPECT_TRUE(opener.opened().last().toString().startsWith(site.url() + "/?tarvex_on_top_payment&in="));
}

// With has-login false, both buttons only show the sign-in toast: no segue runs and no URL opens.
TEST_F(UpgradeTest, SignedOutTapsAskToLogIn) {
  site.reply("tarvex_setting", sitedocs::settings().dump());
  UserRecord::store({{"id", 7}, {"username", "sara"}, {"pass", "x"}});
  UserRecord::setHasLogin(false);
  show(131);
  upgrade->btn_vip->click();
  upgrade->btn_nardebam->click();
  EXPECT_EQ(Toast::shownTexts(),
            QStringList({"لطفا با حساب کاربری خود وارد شوید", "لطفا با حساب کاربری خود وارد شوید"}));
  EXPECT_TRUE(Storyboard::main().performedIdentifiers().isEmpty());
  EXPECT_TRUE(opener.opened().isEmpty());
}

}  // namespace
