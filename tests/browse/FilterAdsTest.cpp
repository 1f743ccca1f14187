/*
 * Tests the filtered results screen, which pages through the tarvex_new_get_ads query 30 ads at a
 * time. The fixture serves set page sizes, builds a VCFilterADS with a filter dictionary and shows
 * it in a navigation controller. Helpers wait for a row count with the spinner stopped, scroll to
 * the last row to ask for the next page, and check for a set time that no further request arrives.
 * The tests check the page numbers, the page size and the unchanged filter that were sent, how a
 * short or failed page is handled, and which ad a tapped row opens.
 */
#include <gtest/gtest.h>

#include <atomic>

#include "AppFixture.h"
#include "SiteDocs.h"
#include "Wait.h"
#include "browse/BrowseScreens.h"
#include "browse/CellAds.h"
#include "browse/VCFilterADS.h"
#include "browse/VCShowAD.h"
#include "platform/BusyIndicator.h"
#include "platform/NavigationController.h"
#include "platform/Storyboard.h"
#include "platform/Toast.h"

namespace {

class FilterAdsTest : public AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    registerBrowseScreens(Storyboard::main());
    sitedocs::storeSettings(sitedocs::settings());
  }

  // Answers page p with pageSizes[p - 1] ads (ids p*100 + i), and no ads past them.
  void servePages(std::vector<int> pageSizes) {
    site.handle("tarvex_new_get_ads", [pageSizes](const FakeRequest& r) {
      const int page = json::number(r.in, "page");
      // Example: servePages({30, 30, 7}) gives ads numbered from 100, 200 and 300 for pages 1 to
      // 3, and none for page 4 or later.
      const int n = page >= 1 && page <= int(pageSizes.size()) ? pageSizes[size_t(page - 1)] : 0;
      FakeReply reply;
      reply.body = sitedocs::ads(page * 100, n).dump();
      return reply;
    });
  }
  void show(const Json& filter) {
    results = new VCFilterADS();
    results->setDicFilter(filter);
    nav = showInNavigation(results);
  }
  std::vector<FakeRequest> pages() const { return site.requests("tarvex_new_get_ads"); }
  // The count only counts once the spinner has stopped, so a count passed through while loading is
  // not taken as final.
  bool rowsAre(int n) {
    return waitUntil([&] { return results->tbl_ads->numberOfRows() == n && !results->loading->isAnimating(); });
  }
  void scrollToEnd() {
    results->tbl_ads->scrollToRow(results->tbl_ads->numberOfRows() - 1, TableView::ScrollPosition::Bottom);
  }
  bool noMorePages(size_t asked) {
    // True when no request beyond the given number arrives within the wait of 300.
    return !waitUntil([&] { return pages().size() > asked; }, 300);
  }

  VCFilterADS* results = nullptr;
  NavigationController* nav = nullptr;
};

TEST_F(FilterAdsTest, PagesOfThirtyFollowTheRowsShownWithTheFilterUnchanged) {
  const Json filter = {{"cp_area", {{"min", 0}, {"max", 100}}}, {"cp_rooms", "2"}, {"category", 11}};
  servePages({30, 30, 7});
  show(filter);
  ASSERT_TRUE(rowsAre(30));
  // The first page alone must not ask for a second one before the user scrolls.
  ASSERT_TRUE(noMorePages(1));
  scrollToEnd();
  ASSERT_TRUE(rowsAre(60));
  scrollToEnd();
  // The third page brings only 7 of 30 ads, which marks the end, so a further scroll asks nothing.
  ASSERT_TRUE(rowsAre(67));
  scrollToEnd();
  ASSERT_TRUE(noMorePages(3));
  const auto sent = pages();
  ASSERT_EQ(sent.size(), 3u);
  for (size_t i = 0; i < sent.size(); ++i) {
    EXPECT_EQ(json::number(sent[i].in, "page"), int(i) + 1);
    EXPECT_EQ(json::number(sent[i].in, "count"), 30);
    EXPECT_EQ(sent[i].in["filter"], filter);
  }
  EXPECT_TRUE(Toast::shownTexts().isEmpty());
}

TEST_F(FilterAdsTest, AShortFirstPageAsksNothingMore) {
  // A page with fewer than 30 ads, even an empty one, means there is nothing more to ask for.
  for (int n : {29, 0}) {
    SCOPED_TRACE(n);
    site.clearRequests();
    servePages({n});
    show({{"category", 11}});
    ASSERT_TRUE(rowsAre(n));
    if (n) scrollToEnd();
    EXPECT_TRUE(noMorePages(1));
    EXPECT_TRUE(Toast::shownTexts().isEmpty());
  }
}

TEST_F(FilterAdsTest, FailedPageIsToldAndAskedAgainAtTheNextEnd) {
  std::atomic<int> page2Asked{0};
  site.handle("tarvex_new_get_ads", [&page2Asked](const FakeRequest& r) {
    const int page = json::number(r.in, "page");
    FakeReply reply;
    reply.body = sitedocs::ads(page * 100, page == 1 ? 30 : 3).dump();
    // Only the first request for page 2 gets an empty body; the counter keeps its value between
    // handler calls, so the retry gets 3 ads.
    if (page == 2 && page2Asked++ == 0) reply.body = "";
    return reply;
  });
  show({{"category", 11}});
  ASSERT_TRUE(rowsAre(30));
  scrollToEnd();
  ASSERT_TRUE(waitUntil([] { return Toast::shownTexts() == QStringList({"خطایی رخ داده است"}); }));
  EXPECT_TRUE(rowsAre(30));
  // Scrolling back to the top and then to the end again reaches the last row anew, which asks for
  // the failed page once more.
  results->tbl_ads->scrollToRow(0);
  scrollToEnd();
  ASSERT_TRUE(rowsAre(33));
  // Three requests in total: page 1, the failed page 2 and the repeated page 2.
  EXPECT_EQ(pages().size(), 3u);
}

TEST_F(FilterAdsTest, TappedAdOpensItsPageAsAVisitors) {
  servePages({4});
  show({{"category", 11}});
  ASSERT_TRUE(rowsAre(4));
  // The ads are numbered from 100, so row 3 holds ad 103, opened as a visitor's page and not as
  // the user's own ad.
  results->tbl_ads->tapRow(3);
  auto* page = qobject_cast<VCShowAD*>(nav->topViewController());
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(json::number(page->AD(), "ID"), 103);
  EXPECT_FALSE(page->myAD());
}

}  // namespace
