/*
 * Checks the signed-in user's own-ads list. Its request carries the stored user record, its rows
 * show status and sold labels, and it asks again each time it reappears, done here by pushing and
 * popping a plain screen. answer and ownAd build replies and ad records. SetUp registers screens
 * and stores settings and the user record before show builds VCMyAds from the storyboard.
 * showsRows and cell read the table of the list shown last, so show must come first.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <memory>

#include "AppFixture.h"
#include "LogCapture.h"
#include "SecretLeak.h"
#include "SiteDocs.h"
#include "Wait.h"
#include "browse/BrowseScreens.h"
#include "browse/CellAds.h"
#include "browse/VCMyAds.h"
#include "browse/VCShowAD.h"
#include "core/UserRecord.h"
#include "platform/BarButtonItem.h"
#include "platform/NavigationController.h"
#include "platform/Storyboard.h"
#include "platform/TableView.h"
#include "platform/Toast.h"

namespace {

// delayMs lets an early reply arrive after a later one.
FakeReply answer(const Json& ads, int delayMs = 0) {
  FakeReply reply;
  reply.body = ads.dump();
  reply.delayMs = delayMs;
  return reply;
}

// An ad of the given ID with its post status and sold flag set. sold defaults to 0.
Json ownAd(int id, const std::string& status, int sold = 0) {
  Json ad = sitedocs::ad(id);
  ad["post_status"] = status;
  ad["sold"] = sold;
  return ad;
}

class MyAdsTest : public AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    registerBrowseScreens(Storyboard::main());
    sitedocs::storeSettings(sitedocs::settings());
    UserRecord::store(user);
  }

  VCMyAds* show() {
    list = qobject_cast<VCMyAds*>(Storyboard::main().instantiateViewControllerWithIdentifier("VCMyAds"));
    nav = showInNavigation(list);
    return list;
  }
  bool showsRows(int n) const {
    // This waits until the table has exactly n rows and gives false if that never happens.
    return waitUntil([&] { return list->table_v->numberOfRows() == n; });
  }
  // The result is null when the row has no cell or its cell is not a CellAds, which is why the
  // wait below checks it before use.
  CellAds* cell(int row) const { return qobject_cast<CellAds*>(list->table_v->cellForRow(row)); }

  // The signed-in record as the login reply gave it, with members the app never reads itself.
  const Json user = {{"id", 7},           {"username", "sara"},     {"pass", "s+e/c&rt رمز"},
                     {"email", "s@x.ir"}, {"display_name", "سارا"}, {"roles", {"subscriber"}}};
  // Each call to show replaces this pointer.
  VCMyAds* list = nullptr;
  NavigationController* nav = nullptr;
};

TEST_F(MyAdsTest, AsksWithTheWholeRecordAndKeepsThePasswordOutOfTheLog) {
  site.reply("tarvex_my_ads", Json::array().dump());
  LogCapture log;
  show();
  ASSERT_TRUE(site.waitForRequests(1));
  // Exactly one request is expected, because show asks once.
  const auto asked = site.requests("tarvex_my_ads");
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].method, "GET");
  // Every member, in whatever order; "pass" comes back from the secret store.
  EXPECT_EQ(nlohmann::json(asked[0].in), nlohmann::json(user));
  EXPECT_FALSE(log.lines().isEmpty());
  const QString leak = lineShowing(log.lines(), qs(user["pass"].get<std::string>()));
  // A non-empty result is the log line holding the password, and it is printed with the failure.
  EXPECT_TRUE(leak.isEmpty()) << leak.toStdString();
}

TEST_F(MyAdsTest, ShowsStatusesAndOpensTheOwnersPageThenShowsItSold) {
  std::atomic<bool> sold{false};
  // The handler reads `sold` on every request, so a request made after the sale sees sold = 1.
  site.handle("tarvex_my_ads", [&sold](const FakeRequest&) {
    return answer(Json::array({ownAd(1, "pending"), ownAd(2, "publish", sold ? 1 : 0)}));
  });
  show();
  ASSERT_TRUE(showsRows(2));
  EXPECT_EQ(cell(0)->lbl_status->text(), "در انتظار");
  EXPECT_EQ(cell(1)->lbl_status->text(), "منتشر شده");
  EXPECT_TRUE(cell(1)->lbl_sold->isHidden());

  // Row 1 holds ad 2, which is published.
  list->table_v->tapRow(1);
  auto* page = qobject_cast<VCShowAD*>(nav->topViewController());
  ASSERT_NE(page, nullptr);
  EXPECT_TRUE(page->myAD());
  EXPECT_EQ(json::number(page->AD(), "ID"), 2);

  // Marked sold on the page, which then goes back: the list asks again.
  site.handle("tarvex_SET_sold", [&sold](const FakeRequest&) {
    sold = true;
    return answer(Json{{"error", 1}});
  });
  page->btn_sale->trigger();
  ASSERT_TRUE(waitUntil([&] { return nav->topViewController() == list; }));
  ASSERT_TRUE(waitUntil([&] { return cell(1) && !cell(1)->lbl_sold->isHidden(); }));
  // The two requests are the first showing and the return from the page.
  EXPECT_EQ(site.count("tarvex_my_ads"), 2u);
}

TEST_F(MyAdsTest, AnEmptyListShowsAnEmptyTableWithoutAMessage) {
  // The rows of a first reply go only when the empty reply has been taken.
  site.reply("tarvex_my_ads", answer(sitedocs::ads(100, 2)));
  show();
  ASSERT_TRUE(showsRows(2));
  // A raw "[]" is the empty list.
  site.reply("tarvex_my_ads", "[]");
  // Pushing and popping a plain screen makes the list appear again, which sends the second
  // request.
  nav->pushViewController(new ViewController(), false);
  nav->popViewController(false);
  ASSERT_TRUE(showsRows(0));
  EXPECT_EQ(site.count("tarvex_my_ads"), 2u);
  EXPECT_TRUE(Toast::shownTexts().isEmpty());
}

TEST_F(MyAdsTest, AFailureKeepsTheRowsAndSaysSo) {
  // The bad bodies are a text that is not JSON and an object where a list is expected.
  for (const std::string bad : {"<html>error</html>", R"({"error":0})"}) {
    SCOPED_TRACE(bad);
    std::atomic<int> asked{0};
    site.handle("tarvex_my_ads", [&asked, bad](const FakeRequest&) {
      FakeReply reply = answer(Json::array({ownAd(1, "publish"), ownAd(2, "draft")}));
      // The first request of each pass gets two good rows, and every later one gets the bad body.
      if (++asked > 1) reply.body = bad;
      return reply;
    });
    // Clearing the toasts lets each pass see only its own.
    Toast::clearShownTexts();
    show();
    ASSERT_TRUE(showsRows(2));
    nav->pushViewController(new ViewController(), false);
    nav->popViewController(false);
    ASSERT_TRUE(waitUntil([] { return !Toast::shownTexts().isEmpty(); }));
    EXPECT_EQ(Toast::shownTexts(), QStringList{"خطایی رخ داده است"});
    EXPECT_EQ(list->table_v->numberOfRows(), 2);
  }
}

TEST_F(MyAdsTest, TheLatestAppearanceDecides) {
  std::atomic<int> asked{0};
  site.handle("tarvex_my_ads", [&asked](const FakeRequest&) {
    // The first answer is slow and comes last.
    return ++asked == 1 ? answer(sitedocs::ads(100, 3), 400) : answer(sitedocs::ads(200, 1));
  });
  show();
  ASSERT_TRUE(site.waitForRequests(1));
  nav->pushViewController(new ViewController(), false);
  nav->popViewController(false);
  ASSERT_TRUE(showsRows(1));
  // The 800 ms wait outlasts the 400 ms delay, so the slow reply has surely landed and must not
  // have replaced the single row.
  EXPECT_FALSE(waitUntil([&] { return list->table_v->numberOfRows() != 1; }, 800));
  // The row shows ad 200, from the second reply.
  EXPECT_EQ(cell(0)->lbl_title->text(), "آگهی 200");
}

}  // namespace
