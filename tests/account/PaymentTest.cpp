/*
 * Tests the gateway choice screen VCOrderDetail and the payment web screen VCPeyment: row titles
 * and their translation, the need for a chosen gateway and for stored credentials, the link handed
 * to the browser and where the navigation stack goes afterwards. SetUp enables five gateways.
 * showChoice puts a root and one plain screen under the choice for order 42, with its inputs set
 * by property name. pay taps a row, taps pay and returns the next URL the recorder receives.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPointer>
#include <QPushButton>

#include "AppFixture.h"
#include "Doubles.h"
#include "LogCapture.h"
#include "PaymentLinks.h"
#include "SiteDocs.h"
#include "Wait.h"
#include "account/AccountScreens.h"
#include "account/CellPaymentMethods.h"
#include "account/VCOrderDetail.h"
#include "account/VCPeyment.h"
#include "core/UserSetting.h"
#include "i18n/m_ml_Dic.h"
#include "i18n/m_ml_Setting.h"
#include "net/ParseData.h"
#include "platform/NavigationController.h"
#include "platform/PlatformText.h"
#include "platform/Storyboard.h"
#include "platform/TableView.h"
#include "platform/Toast.h"
#include "platform/Window.h"

namespace {

// The gateways in the settings' order; "cash" has no title.
const std::vector<std::string> kKeys = {"zarinpal", "paypal", "bank-transfer", "Zarinpal", "cash"};

class PaymentTest : public AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    registerAccountScreens(Storyboard::main());
    Json doc = sitedocs::settings();
    Json gateways = {{"enabled", Json::object()}};
    for (const auto& key : kKeys) {
      // Every key is enabled. cash gets a note but no title, which is why its row shows empty
      // text.
      gateways["enabled"][key] = "yes";
      gateways[key] = key == "cash" ? Json{{"note", "at the door"}} : Json{{"title", key}};
    }
    doc["cp_options"]["gateways"] = gateways;
    sitedocs::storeSettings(doc);
  }

  // The gateway choice of order 42 over the ad form and the tab's first screen, its inputs set by name as the ad form
  // sets them.
  VCOrderDetail* showChoice() {
    // The root is where paying and going back end up.
    root = new ViewController();
    nav = showInNavigation(root);
    nav->pushViewController(new ViewController(), false);
    detail = qobject_cast<VCOrderDetail*>(Storyboard::main().instantiateViewControllerWithIdentifier("VCOrderDetail"));
    detail->setProperty("order_id", 42);
    detail->setProperty("ad_id", 301);
    nav->pushViewController(detail, false);
    return detail;
  }
  QString rowTitle(int row) const {
    auto* cell = qobject_cast<CellPaymentMethods*>(detail->tableV->cellForRow(row));
    // A missing cell, or a cell of another type, gives a text that fails any title comparison.
    return cell ? cell->lblTitle->text() : QStringLiteral("<no cell>");
  }
  static void storeCredentials(const QString& username, const QString& password) {
    UserSetting().setUsername(username);
    UserSetting().setPassword(password);
  }
  // Chooses the row and pays; answers the link handed to the browser.
  QUrl pay(int row) {
    // Counted first, so a link opened in an earlier loop round is not taken for this one.
    const qsizetype before = opener.opened().size();
    detail->tableV->tapRow(row);
    detail->btn_pay->click();
    // Gives an empty QUrl on timeout, and the caller's isValid check then fails.
    if (!waitUntil([&] { return opener.opened().size() > before; })) return {};
    return opener.opened().last();
  }

  UrlOpenerRecorder opener;
  ViewController* root = nullptr;
  NavigationController* nav = nullptr;
  VCOrderDetail* detail = nullptr;
};

TEST_F(PaymentTest, GatewaysShowTheirNamesWithTheThreeKnownOnesInPersian) {
  showChoice();
  ASSERT_EQ(detail->tableV->numberOfRows(), 5);
  const QStringList shown = {rowTitle(0), rowTitle(1), rowTitle(2), rowTitle(3), rowTitle(4)};
  // The three lowercase known keys get fixed Persian names. "Zarinpal", which differs only in
  // case, keeps its own settings title, and cash shows nothing.
  EXPECT_EQ(shown, QStringList({"درگاه ذرین پال", "پی پال", "واریز به حساب", "Zarinpal", ""}));
  EXPECT_TRUE(nav->topViewController()->navigationItem()->hidesBackButton());
}

TEST_F(PaymentTest, GatewayNamesFollowTheSelectedLanguage) {
  // The translation covers only the fixed name, so row 3 keeps its settings title in English too.
  m_ml_Dic().updateDic(qs(sitedocs::translations(2, {{"درگاه ذرین پال", "Zarinpal gateway"}}).dump()));
  m_ml_Setting().setLang("en", 2, "ltr");
  showChoice();
  EXPECT_EQ(rowTitle(0), "Zarinpal gateway");
  EXPECT_EQ(rowTitle(3), "Zarinpal");
}

TEST_F(PaymentTest, PayingAsksForAGatewayFirst) {
  storeCredentials("sara", "pw");
  showChoice();
  detail->btn_pay->click();
  // Refused on the spot: no browser is asked and the choice stays on top.
  EXPECT_EQ(Toast::shownTexts(), QStringList{"لطفا یک روش پرداخت را انتخاب کنید"});
  EXPECT_EQ(nav->topViewController(), detail);
  EXPECT_TRUE(opener.opened().isEmpty());
}

TEST_F(PaymentTest, TheChosenGatewayKeyAndTheCredentialsReachThePaymentPageThenTheTabsRootShows) {
  // The second key's Base64 holds "+", "/" and "=".
  for (const QString& password : {QStringLiteral("plain"), QStringLiteral("a+b/c&d=e >؟رمز")}) {
    SCOPED_TRACE(password.toStdString());
    storeCredentials("سارا", password);
    showChoice();
    // The row without a title can be chosen too; its key goes out, not its title.
    const QUrl link = pay(4);
    ASSERT_TRUE(link.isValid());
    // The link is the site's URL followed by "/?tarvex_payment&" and the parameters.
    EXPECT_TRUE(link.toString().startsWith(site.url() + "/?tarvex_payment&")) << link.toString().toStdString();
    EXPECT_EQ(siteQueryValue(link, "gateway"), "cash");
    EXPECT_EQ(siteQueryValue(link, "order_id"), "42");
    const QString apiKey = siteQueryValue(link, "api_key");
    // For the second password, Base64's "+", "/" and "=" must reach the query, where the site
    // reads "+" as a blank.
    if (password != "plain") {
      for (const char c : {'+', '/', '='}) EXPECT_TRUE(apiKey.contains(QLatin1Char(c))) << apiKey.toStdString();
    }
    // With AbortOnBase64DecodingErrors a key damaged in transit decodes to nothing, so the
    // comparison below fails.
    const QByteArray key = QByteArray::fromBase64(apiKey.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    // The key is the JSON of the user name and password, built the same way the app builds it.
    EXPECT_EQ(QString::fromUtf8(key), ParseData().dic2Json({{"username", "سارا"}, {"password", ss(password)}}));
    ASSERT_TRUE(waitUntil([&] { return nav->topViewController() == root; }));
    // Cleared so the next password round starts with no performed segues.
    EXPECT_EQ(Storyboard::main().performedIdentifiers(), QStringList{"goPayment"});
    Storyboard::main().clearPerformed();
  }
}

TEST_F(PaymentTest, TheBrowserIsAskedBeforeTheStackGoesBack) {
  storeCredentials("sara", "pw");
  showChoice();
  // The opener sees the hand-off still on the stack.
  struct Watching : UrlOpener {
    NavigationController* nav = nullptr;
    int depthAsked = 0;
    bool openURL(const QUrl&) override {
      depthAsked = int(nav->viewControllers().size());
      return true;
    }
  };
  auto watching = std::make_unique<Watching>();
  Watching* watcher = watching.get();
  watcher->nav = nav;
  UrlOpener::setShared(std::move(watching));
  detail->tableV->tapRow(0);
  detail->btn_pay->click();
  ASSERT_TRUE(waitUntil([&] { return nav->topViewController() == root; }));
  EXPECT_EQ(watcher->depthAsked, 4);
}

TEST_F(PaymentTest, WhenNoProgramTakesThePageTheChoiceStaysForAnotherTry) {
  storeCredentials("sara", "pw");
  showChoice();
  // This recorder refuses the page, which brings back the no-program toast and leaves the choice
  // on top for another try.
  UrlOpenerRecorder refusing(false);
  detail->tableV->tapRow(0);
  detail->btn_pay->click();
  ASSERT_TRUE(waitUntil([&] { return nav->topViewController() == detail; }));
  EXPECT_EQ(Toast::shownTexts(), QStringList{PlatformText::noProgramFor("http")});
  const QList<QUrl> offered = refusing.opened();
  ASSERT_EQ(offered.size(), 1);

  // A browser now takes it: the same page opens and the tab's first screen shows.
  UrlOpenerRecorder accepting;
  detail->btn_pay->click();
  ASSERT_TRUE(waitUntil([&] { return nav->topViewController() == root; }));
  // The second try hands the browser the very same link.
  EXPECT_EQ(accepting.opened(), offered);
}

TEST_F(PaymentTest, APageInTheHandOffsWebViewTellsThePaymentsOutcome) {
  // The status the addresses of the pages give, in turn; "api_key" stands for the credentials a page may carry.
  const std::pair<const char*, const char*> seen[] = {
      {"https://gw.example/start?api_key=c2VjcmV0LWtleQ", "N/A"},
      {"https://gw.example/back?Status=OK&Authority=12", "OK"},
      {"https://gw.example/receipt", "OK"},
      {"https://gw.example/back?status=nok", "OK"},
      {"https://gw.example/back?Status=OK&Status=NOK", "NOK"},
  };
  // A payment screen on no stack, so only its status and logging are looked at.
  VCPeyment alone;
  LogCapture log;
  for (const auto& [url, status] : seen) {
    EXPECT_TRUE(alone.shouldStartLoadWithRequest(nullptr, QUrl(url), WebViewNavigationType::Other)) << url;
    EXPECT_EQ(alone.str_status(), status) << url;
  }
  // The credential value in a page's address must not be logged.
  EXPECT_FALSE(log.contains("c2VjcmV0LWtleQ"));
  EXPECT_TRUE(log.contains("Payment STATUS=NOK"));

  // A page shown while the hand-off is still on the stack: a cancelled payment goes back to the choice, a paid one to
  // the tab's first screen.
  const struct {
    const char* url;
    QString toast;
    bool toRoot;
  } finished[] = {
      {"https://gw.example/back?Status=NOK", "انصراف در پرداخت", false},
      {"https://gw.example/back?Status=OK", "پرداخت با موفقیت انجام شد", true},
  };
  storeCredentials("sara", "pw");
  for (const auto& f : finished) {
    SCOPED_TRACE(f.url);
    showChoice();
    Toast::clearShownTexts();
    detail->tableV->tapRow(0);
    detail->btn_pay->click();
    // After pay, the hand-off screen is on top of the choice.
    QPointer<VCPeyment> payment = qobject_cast<VCPeyment*>(nav->topViewController());
    ASSERT_FALSE(payment.isNull());
    payment->shouldStartLoadWithRequest(nullptr, QUrl(f.url), WebViewNavigationType::Other);
    // Finishing the load acts on the status: NOK goes back to the choice, OK goes to the root,
    // each with its own toast.
    payment->webViewDidFinishLoad(nullptr);
    EXPECT_EQ(nav->topViewController(), f.toRoot ? root : detail);
    EXPECT_EQ(Toast::shownTexts(), QStringList{f.toast});
    // Gone with its own leaving still pending, which so never runs.
    flushDeletes();
    EXPECT_TRUE(payment.isNull());
    // Runs any queued events, so a leave the deleted screen had left pending would show here as a
    // second move.
    QCoreApplication::processEvents();
    EXPECT_EQ(nav->topViewController(), f.toRoot ? root : detail);
  }
}

TEST_F(PaymentTest, WithoutStoredCredentialsTheUserIsAskedToLogIn) {
  showChoice();
  detail->tableV->tapRow(1);
  detail->btn_pay->click();
  // With no stored credentials nothing is opened and the user is asked to log in.
  ASSERT_TRUE(waitUntil([&] { return nav->topViewController() == detail; }));
  EXPECT_TRUE(opener.opened().isEmpty());
  EXPECT_EQ(Toast::shownTexts(), QStringList{"لطفا با حساب کاربری خود وارد شوید"});
}

TEST_F(PaymentTest, AHandOffWhoseStackIsGoneDoesNoHarm) {
  storeCredentials("sara", "pw");
  showChoice();
  detail->tableV->tapRow(0);
  detail->btn_pay->click();
  // The window and its stack are destroyed right after the pay tap; the link still went out
  // exactly once.
  window.reset();
  flushDeletes();
  EXPECT_EQ(opener.opened().size(), 1);
}

TEST_F(PaymentTest, BackLeadsPastTheAdFormToTheTabsRoot) {
  showChoice();
  // Back skips the plain screen under the choice and lands on the root.
  detail->btn_back->click();
  ASSERT_TRUE(waitUntil([&] { return nav->topViewController() == root; }));
}

TEST_F(PaymentTest, AChoiceOpenedOverAScreenLeadsBackToIt) {
  enum class Exit { Back, HandedOff, PaidPage };
  storeCredentials("sara", "pw");
  for (const Exit exit : {Exit::Back, Exit::HandedOff, Exit::PaidPage}) {
    SCOPED_TRACE(int(exit));
    showChoice();
    QPointer<ViewController> over = nav->viewControllers().at(1);
    // With return_to set, all three exits must end on that screen, leaving a stack of two.
    detail->setProperty("return_to", QVariant::fromValue<QObject*>(over));
    if (exit == Exit::Back) {
      detail->btn_back->click();
    } else {
      detail->tableV->tapRow(0);
      detail->btn_pay->click();
      if (exit == Exit::PaidPage) {
        auto* payment = qobject_cast<VCPeyment*>(nav->topViewController());
        ASSERT_NE(payment, nullptr);
        payment->shouldStartLoadWithRequest(nullptr, QUrl("https://gw.example/back?Status=OK"),
                                            WebViewNavigationType::Other);
        payment->webViewDidFinishLoad(nullptr);
      }
    }
    ASSERT_TRUE(waitUntil([&] { return nav->topViewController() == over; }));
    // Deletions and pending events are run before checking again, so no later pop takes the stack
    // past that screen.
    flushDeletes();
    QCoreApplication::processEvents();
    EXPECT_EQ(nav->topViewController(), over);
    EXPECT_EQ(nav->viewControllers().size(), 2);
  }
}

}  // namespace
