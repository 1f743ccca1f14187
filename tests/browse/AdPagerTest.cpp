// The shared ad list pieces as another screen plugs them in: its own page size and request, its own table.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <atomic>
#include <functional>

#include "AppFixture.h"
#include "Input.h"
#include "SiteDocs.h"
#include "Wait.h"
#include "browse/AdPager.h"
#include "browse/AdRows.h"
#include "browse/CellAds.h"
#include "browse/LatestAdRequest.h"
#include "platform/BusyIndicator.h"
#include "platform/TableView.h"

namespace {

class AdPagerTest : public AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    sitedocs::storeSettings(sitedocs::settings());
    screen.resize(390, 700);
    table = new TableView(&screen);
    table->resize(390, 700);
    busy = new BusyIndicator(&screen);
    screen.show();
  }

  // A category list's request: its own body, page and count in it.
  AdListRequest categoryPage(int page, int count) const {
    return {site.url() + "/?tarvex_get_ads",
            QStringLiteral("in={\"category\":\"7\",\"page\":%1,\"count\":%2}").arg(page).arg(count)};
  }
  std::vector<FakeRequest> asked() const { return site.requests("tarvex_get_ads"); }
  bool rowsAre(int n) {
    return waitUntil([&] { return table->numberOfRows() == n && !busy->isAnimating(); });
  }
  void scrollToEnd() { table->scrollToRow(table->numberOfRows() - 1, TableView::ScrollPosition::Bottom); }

  QWidget screen;
  TableView* table = nullptr;
  BusyIndicator* busy = nullptr;
};

TEST_F(AdPagerTest, PagesOfTheScreensSizeWithItsOwnRequest) {
  site.handle("tarvex_get_ads", [](const FakeRequest& r) {
    const int page = json::number(r.in, "page");
    FakeReply reply;
    reply.body = sitedocs::ads(page * 100, page < 3 ? 10 : 3).dump();
    return reply;
  });
  AdPager pager(10, [this](int page, int count) { return categoryPage(page, count); });
  pager.cellOptions().soldSource = CellAdsOptions::SoldSource::TopLevel;
  pager.attach(table, busy);
  pager.restart();
  ASSERT_TRUE(rowsAre(10));
  scrollToEnd();
  ASSERT_TRUE(rowsAre(20));
  scrollToEnd();
  ASSERT_TRUE(rowsAre(23));
  scrollToEnd();
  EXPECT_FALSE(site.waitForRequests(4, 300));
  const auto requests = asked();
  ASSERT_EQ(requests.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(requests[size_t(i)].method, "POST");
    EXPECT_EQ(requests[size_t(i)].in, Json({{"category", "7"}, {"page", i + 1}, {"count", 10}}));
  }
  EXPECT_EQ(json::number(pager.rows().at(22), "ID"), 302);
  auto* cell = qobject_cast<CellAds*>(table->cellForRow(22));
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(cell->lbl_title->text(), "آگهی 302");

  // A restart drops the page under way and starts again at page 1.
  site.reply("tarvex_get_ads", sitedocs::ads(900, 2).dump());
  pager.restart();
  EXPECT_EQ(table->numberOfRows(), 0);
  ASSERT_TRUE(rowsAre(2));
  EXPECT_EQ(json::number(asked().back().in, "page"), 1);
}

TEST_F(AdPagerTest, AFailedFirstPageIsAskedAgainOncePerActOnTheEmptyList) {
  site.reply("tarvex_get_ads", "<html>502 bad gateway</html>");
  AdPager pager(10, [this](int page, int count) { return categoryPage(page, count); });
  int failures = 0;
  pager.onFailed = [&] { ++failures; };
  pager.attach(table, busy);
  pager.restart();
  ASSERT_TRUE(waitUntil([&] { return failures == 1; }));
  // Nothing is asked again on its own.
  EXPECT_FALSE(site.waitForRequests(2, 300));

  struct Act {
    const char* name;
    std::function<void()> act;
  };
  const Act acts[] = {
      {"wheel", [&] { wheelNotches(table->viewport(), -1); }},
      {"drag",
       [&] {
         dragFrom(table->viewport(), {195, 500}, {195, 200});
       }},
      {"key",
       [&] {
         QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
         QApplication::sendEvent(table, &down);
       }},
      {"shown again",
       [&] {
         screen.hide();
         screen.show();
       }},
  };
  for (const Act& a : acts) {
    SCOPED_TRACE(a.name);
    const size_t before = asked().size();
    const int failed = failures;
    a.act();
    ASSERT_TRUE(waitUntil([&] { return failures == failed + 1; }));
    EXPECT_EQ(asked().size(), before + 1);
    EXPECT_EQ(json::number(asked().back().in, "page"), 1);
    // Each failure waits for the next act: never a loop of requests.
    EXPECT_FALSE(site.waitForRequests(before + 2, 300));
    EXPECT_EQ(table->numberOfRows(), 0);
  }

  // The site is back: the next act fills the list, and from then on only the last row asks.
  site.reply("tarvex_get_ads", sitedocs::ads(100, 10).dump());
  wheelNotches(table->viewport(), -1);
  ASSERT_TRUE(rowsAre(10));
  const size_t filled = asked().size();
  wheelNotches(table->viewport(), 1);
  screen.hide();
  screen.show();
  EXPECT_FALSE(site.waitForRequests(filled + 1, 300));
  EXPECT_EQ(failures, 5);
}

TEST_F(AdPagerTest, ListWithoutPagesShowsTheLatestReplyOnly) {
  // The first search is slow; a second one is sent before it answers.
  std::atomic<int> served{0};
  site.handle("tarvex_get_ads", [&served](const FakeRequest&) {
    const bool first = served++ == 0;
    FakeReply reply;
    reply.body = sitedocs::ads(first ? 100 : 200, first ? 5 : 2).dump();
    reply.delayMs = first ? 300 : 0;
    return reply;
  });
  AdRows rows;
  rows.setTable(table);
  LatestAdRequest search;
  int failures = 0;
  search.onAds = [&](std::vector<Json> ads) { rows.replace(std::move(ads)); };
  search.onFailed = [&] { ++failures; };
  search.send({site.url() + "/?tarvex_get_ads", "in={}"});
  ASSERT_TRUE(site.waitForRequests(1));
  search.send({site.url() + "/?tarvex_get_ads", "in={}"});
  ASSERT_TRUE(waitUntil([&] { return table->numberOfRows() == 2; }));
  EXPECT_FALSE(waitUntil([&] { return table->numberOfRows() != 2; }, 600));
  EXPECT_EQ(json::number(rows.at(0), "ID"), 200);

  // A reply that is no list is a failure and leaves the rows.
  site.reply("tarvex_get_ads", "<html>oops</html>");
  search.send({site.url() + "/?tarvex_get_ads", ""});
  ASSERT_TRUE(waitUntil([&] { return failures == 1; }));
  EXPECT_EQ(site.requests().back().method, "GET");
  EXPECT_EQ(table->numberOfRows(), 2);
}

}  // namespace
