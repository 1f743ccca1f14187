/*
 * Tests for how the fixed ad form hands a featured ad to the site's payment page. The fake site
 * answers the settings request and every send with ad id 57, and a signed-in user is stored.
 * sendFeatured puts the form on a fresh navigation stack and sends a featured ad. The tests then
 * cover a payment link that no program opens and a user who signs out while the send is in flight.
 * In both cases the form must end holding the sent ad read-only, with only the payment left, and
 * pay on a later tap without sending the ad again.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "AppFixture.h"
#include "Doubles.h"
#include "SiteDocs.h"
#include "Wait.h"
#include "core/PrefSetting.h"
#include "core/UserRecord.h"
#include "platform/BusyIndicator.h"
#include "platform/NavigationController.h"
#include "platform/PlatformText.h"
#include "platform/Storyboard.h"
#include "platform/Toast.h"
#include "post/PostScreens.h"
#include "post/VCNew_EditAD.h"

namespace {

// kToBank is shown only when the payment page is really handed on; kPayAfterSignIn is shown when
// the ad is stored but no signed-in user can pay for it.
const QString kToBank = QStringLiteral("در حال هدایت به درگاه بانک");
const QString kPayAfterSignIn = QStringLiteral("آگهی شما ثبت شد؛ برای پرداخت آگهی ویژه با حساب کاربری خود وارد شوید");

// The fixed form's hand-off of a featured ad to the site's payment page.
class FixedFormPaymentTest : public AppFixture {
 protected:
  // The settings are stored locally and also served by the fake site, so the form sees the same
  // settings whichever source it reads.
  void SetUp() override {
    AppFixture::SetUp();
    registerPostScreens(Storyboard::main());
    sitedocs::storeSettings(sitedocs::settings());
    site.reply("tarvex_setting", sitedocs::settings().dump());
    site.reply("tarvex_send_ads", R"({"data": 57})");
    UserRecord::store({{"id", 7}, {"username", "sara"}, {"pass", "pw"}});
    UserRecord::setHasLogin(true);
  }

  // A featured ad titled and sent from the form over a tab root.
  void sendFeatured() {
    // Each call builds a new root and navigation stack, so a looping test starts every pass from a
    // fresh stack.
    root = new ViewController();
    nav = showInNavigation(root);
    form = qobject_cast<VCNew_EditAD*>(Storyboard::main().instantiateViewControllerWithIdentifier("VCNew_EditAD"));
    form->setProperty("cat_id", 31);
    nav->pushViewController(form, false);
    form->txt_title->setText("گوشی");
    form->btn_vip->click();
    form->btn_send->click();
  }

  // The form shows what the site has and takes no new work; only the payment is left, and send offers it.
  void expectOnlyThePaymentLeft() const {
    // Send stays enabled so the payment can be tried again; every input and choice button is
    // locked so the ad the site holds can't be edited.
    EXPECT_TRUE(form->btn_send->isEnabled());
    EXPECT_FALSE(form->loading->isAnimating());
    ASSERT_TRUE(form->lbl_payment_only->isVisibleTo(form));
    EXPECT_EQ(form->lbl_payment_only->text(), "آگهی ثبت شده است؛ فقط پرداخت باقی مانده است");
    for (QLineEdit* field : {form->txt_title, form->txt_price, form->txt_city, form->txt_street, form->txt_tags,
                             form->txt_mobile, form->txt_email})
      EXPECT_TRUE(field->isReadOnly()) << field->objectName().toStdString();
    EXPECT_TRUE(form->txt_description->isReadOnly());
    for (QPushButton* button : {form->btn_add_pic, form->btn_state, form->btn_free, form->btn_vip})
      EXPECT_FALSE(button->isEnabled()) << button->objectName().toStdString();
  }

  // With a browser, a tap on send opens the payment page and the form closes; the ad is not sent again.
  void payWithSend() {
    // This recorder accepts, unlike the fixture's refusing one; the test expects the payment link
    // to reach it. The count of tarvex_send_ads requests staying at 1 shows that the retry pays
    // without sending the ad again.
    UrlOpenerRecorder accepting;
    Toast::clearShownTexts();
    form->btn_send->click();
    ASSERT_TRUE(waitUntil([&] { return nav->topViewController() == root; }));
    ASSERT_EQ(accepting.opened().size(), 1);
    EXPECT_TRUE(accepting.opened()[0].query(QUrl::FullyEncoded).startsWith("tarvex_payment&in="));
    EXPECT_TRUE(Toast::shownTexts().contains(kToBank));
    EXPECT_EQ(site.count("tarvex_send_ads"), 1u);
  }

  // Made with false, so an opened link is recorded but no program takes it; this drives the
  // no-program toast in the first test.
  UrlOpenerRecorder refusing{false};
  ViewController* root = nullptr;
  NavigationController* nav = nullptr;
  VCNew_EditAD* form = nullptr;
};

// No program takes the page, so its toast shows, the form stays on top and kToBank never appears.
// The later tap on send then pays through the accepting recorder.
TEST_F(FixedFormPaymentTest, WhenNoProgramTakesThePageTheFormKeepsTheAdAsSentAndOffersThePaymentAgain) {
  sendFeatured();
  ASSERT_TRUE(waitUntil([] { return Toast::shownTexts().contains(PlatformText::noProgramFor("http")); }));
  ASSERT_EQ(nav->topViewController(), form);
  EXPECT_EQ(refusing.opened().size(), 1);
  EXPECT_FALSE(Toast::shownTexts().contains(kToBank));
  expectOnlyThePaymentLeft();
  payWithSend();
}

// The sign-out comes right after the tap on send, while the send reply is still pending. For both
// the open and the left form, the ad must still be sent exactly once, with no link opened.
TEST_F(FixedFormPaymentTest, SignedOutDuringTheSendTheUserIsToldThatTheAdStandsAndThePaymentNeedsASignIn) {
  for (const bool formLeft : {false, true}) {
    SCOPED_TRACE(formLeft ? "form left" : "form open");
    UrlOpenerRecorder recorder;
    Toast::clearShownTexts();
    site.clearRequests();
    UserRecord::setHasLogin(true);
    sendFeatured();
    // Sign-in is read again once the send reply arrives, not only when send is tapped.
    UserRecord::setHasLogin(false);
    if (formLeft) {
      nav->popViewController(true);
      flushDeletes();
    }
    ASSERT_TRUE(waitUntil([] { return Toast::shownTexts().contains(kPayAfterSignIn); }));
    EXPECT_FALSE(Toast::shownTexts().contains(kToBank));
    EXPECT_TRUE(recorder.opened().isEmpty());
    EXPECT_EQ(site.count("tarvex_send_ads"), 1u);
    if (formLeft) {
      EXPECT_EQ(nav->topViewController(), root);
      continue;
    }
    ASSERT_EQ(nav->topViewController(), form);
    expectOnlyThePaymentLeft();
    // Still signed out, send says so again; signed in, it pays.
    Toast::clearShownTexts();
    // While still signed out, a tap gives exactly one toast and sends nothing; once signed in, the
    // same form pays.
    form->btn_send->click();
    EXPECT_EQ(Toast::shownTexts(), QStringList{kPayAfterSignIn});
    UserRecord::setHasLogin(true);
    payWithSend();
  }
}

}  // namespace
