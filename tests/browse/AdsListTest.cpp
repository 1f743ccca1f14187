/*
 * Drives the main ad list screen against a local fake site: each test stores a settings document
 * and preferences, shows a fresh list in its own navigation stack, answers the paged ad request
 * from a handler, and then checks rows, bar labels, opened screens and every request body sent.
 * servePages sizes each page from a vector indexed by the page number found in the request, so a
 * short or empty page marks the end of the list. The row helpers wait for the row count and a
 * stopped busy indicator together, so a count is read only after loading has settled.
 * noMorePageRequests waits a fixed 300 ms for any request beyond a given count. The browse screens
 * are registered in SetUp, before any show, because the list opens its picker and ad page through
 * the main storyboard.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QScrollBar>
#include <atomic>
#include <mutex>

#include "AppFixture.h"
#include "Input.h"
#include "SiteDocs.h"
#include "Wait.h"
#include "browse/BrowseScreens.h"
#include "browse/CellAds.h"
#include "browse/VCAdsList.h"
#include "browse/VCSelectMainFilter.h"
#include "browse/VCShowAD.h"
#include "i18n/m_ml_Dic.h"
#include "i18n/m_ml_Setting.h"
#include "platform/BarButtonItem.h"
#include "platform/BusyIndicator.h"
#include "platform/Config.h"
#include "platform/NavigationController.h"
#include "platform/Storyboard.h"
#include "platform/Toast.h"
#include "platform/UserDefaults.h"
#include "platform/Window.h"

namespace {

// Stands in for the category chooser, which lives elsewhere.
class ChooserScreen : public ViewController {};

// Ads of one page: ids page*100 + i.
Json pageOf(int page, int n) { return sitedocs::ads(page * 100, n); }

class AdsListTest : public AppFixture {
 protected:
  // Every test that doesn't store its own document reads the default settings stored here; the
  // registration must come before any show.
  void SetUp() override {
    AppFixture::SetUp();
    registerBrowseScreens(Storyboard::main());
    sitedocs::storeSettings(sitedocs::settings());
  }

  // Answers page p with pageSizes[p - 1] ads, and no ads past them.
  void servePages(std::vector<int> pageSizes, int delayMs = 0) {
    // The handler captures pageSizes and delayMs by value, so it stays usable after servePages
    // returns.
    site.handle("tarvex_new_get_ads", [pageSizes, delayMs](const FakeRequest& r) {
      const int page = json::number(r.in, "page");
      // Pages outside 1..size get zero ads; for example, servePages({30, 30, 12}) answers page 3
      // with 12 ads and page 4 with none.
      const int n = page >= 1 && page <= int(pageSizes.size()) ? pageSizes[size_t(page - 1)] : 0;
      FakeReply reply;
      // pageOf gives ids from page*100 upward, so a row's ID shows which page it came from; after
      // pages of 30, 30 and 5, row 64 holds id 304.
      reply.body = pageOf(page, n).dump();
      reply.delayMs = delayMs;
      return reply;
    });
  }

  // Each call builds a new list in a new navigation stack, so each looped case starts at page 1
  // and reads the preferences it has just written.
  VCAdsList* show() {
    list = new VCAdsList();
    list->setStoryboardIdentifier("VCAdsList");
    nav = showInNavigation(list);
    return list;
  }

  std::vector<FakeRequest> pageRequests() const { return site.requests("tarvex_new_get_ads"); }
  // The row count alone could be read mid-load; requiring the busy indicator to have stopped as
  // well means the count is final.
  bool rowsAre(int n) {
    return waitUntil([&] { return list->tbl_ads->numberOfRows() == n && !list->loading->isAnimating(); });
  }
  // Scrolls to the last row as a user would.
  void scrollToEnd() {
    // Bringing the last row to the bottom is what makes the list ask for its next page.
    list->tbl_ads->scrollToRow(list->tbl_ads->numberOfRows() - 1, TableView::ScrollPosition::Bottom);
  }
  void scrollToTop() { list->tbl_ads->scrollToRow(0, TableView::ScrollPosition::Top); }
  // No further page request comes in the time a local reply takes many times over.
  bool noMorePageRequests(size_t asked) {
    // Passes only if the request count stays at or below asked for the whole 300 ms; callers pass
    // the count they already expect, such as 3 after pages 1 to 3.
    return !waitUntil([&] { return pageRequests().size() > asked; }, 300);
  }
  void popTop() {
    nav->popViewController(false);
    flushDeletes();
  }

  VCAdsList* list = nullptr;
  NavigationController* nav = nullptr;
};

TEST_F(AdsListTest, FirstStartAsksForPageOneOfEverything) {
  servePages({5});
  show();
  ASSERT_TRUE(rowsAre(5));
  const auto requests = pageRequests();
  ASSERT_EQ(requests.size(), 1u);
  // With nothing stored, the filter is an empty object, and page 1 is asked with a page size of
  // 30.
  EXPECT_EQ(requests[0].in["filter"], Json::object());
  EXPECT_EQ(json::number(requests[0].in, "page"), 1);
  EXPECT_EQ(json::number(requests[0].in, "count"), 30);
  // The test never wrote this key, so reading it back shows the list stores the all value on first
  // start.
  EXPECT_EQ(PrefSetting().ReadKey("selected_main_filter"), "همه");
  EXPECT_EQ(list->lblFilter->text(), "شهر : همه");
  EXPECT_EQ(list->lblCat->text(), "همه دستهها");
  EXPECT_EQ(nav->navigationBar()->titleText(), "همه");
  EXPECT_FALSE(list->vMainFilter->isHidden());
  EXPECT_FALSE(list->vCatFilter->isHidden());

  auto* cell = qobject_cast<CellAds*>(list->tbl_ads->cellForRow(0));
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(cell->lbl_title->text(), "آگهی 100");
  EXPECT_EQ(cell->lblPrice->text(), "1000 تومان");
}

TEST_F(AdsListTest, StoredFiltersNarrowTheRequest) {
  struct Case {
    const char* value;
    Json category;  // null: none stored
    Json filter;
    const char* catLabel;
  };
  const Json rent = {{"id", "12"}, {"title", "اجاره"}};
  // Each case pairs the stored main value and category with the filter expected. A value other
  // than the all value adds cp_city. A category id adds category as a number, even when stored as
  // the string "12". An id of -1, or no stored category, adds nothing.
  for (const Case& c : {Case{"مشهد", rent, {{"cp_city", "مشهد"}, {"category", 12}}, "دسته : اجاره"},
                        Case{"همه", {{"id", 31}, {"title", "موبایل"}}, {{"category", 31}}, "دسته : موبایل"},
                        Case{"تهران", {{"id", -1}, {"title", "همه"}}, {{"cp_city", "تهران"}}, "همه دستهها"},
                        Case{"تهران", nullptr, {{"cp_city", "تهران"}}, "همه دستهها"}}) {
    SCOPED_TRACE(c.filter.dump());
    // Clearing per case makes pageRequests()[0] this case's own first request.
    site.clearRequests();
    servePages({1});
    PrefSetting().WriteKey("selected_main_filter", c.value);
    if (c.category.is_null())
      UserDefaults::standard().remove("selected__main_filter_cat");
    else
      PrefSetting().WriteDicKey("selected__main_filter_cat", c.category);
    show();
    ASSERT_TRUE(rowsAre(1));
    ASSERT_EQ(pageRequests().size(), 1u);
    EXPECT_EQ(pageRequests()[0].in["filter"], c.filter);
    EXPECT_EQ(list->lblFilter->text(), QStringLiteral("شهر : %1").arg(QString::fromUtf8(c.value)));
    EXPECT_EQ(list->lblCat->text(), QString::fromUtf8(c.catLabel));
  }
}

TEST_F(AdsListTest, PagesComeAsTheUserScrollsAndAShortOrEmptyPageEndsTheList) {
  struct Case {
    std::vector<int> pages;
    int rows;
  };
  // With {30, 30, 12}, the short third page ends the list at 72 rows. With {30, 30}, page 3 comes
  // back empty and the list stays at 60, yet both cases send exactly three requests.
  for (const Case& c : {Case{{30, 30, 12}, 72}, Case{{30, 30}, 60}}) {
    SCOPED_TRACE(c.rows);
    site.clearRequests();
    servePages(c.pages);
    show();
    ASSERT_TRUE(rowsAre(30));
    scrollToEnd();
    ASSERT_TRUE(rowsAre(60));
    scrollToEnd();
    ASSERT_TRUE(rowsAre(c.rows));
    scrollToEnd();
    // A further scroll past a short or empty page must not ask for page 4.
    ASSERT_TRUE(noMorePageRequests(3));
    const auto requests = pageRequests();
    ASSERT_EQ(requests.size(), 3u);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(json::number(requests[size_t(i)].in, "page"), i + 1);
    EXPECT_EQ(list->tbl_ads->numberOfRows(), c.rows);
    // Reaching the end of the ads is not an error, so no toast is shown.
    EXPECT_TRUE(Toast::shownTexts().isEmpty());
  }
}

TEST_F(AdsListTest, ChoosingAnotherMainFilterValueStartsTheListAgain) {
  servePages({30, 30});
  show();
  ASSERT_TRUE(rowsAre(30));
  scrollToEnd();
  ASSERT_TRUE(rowsAre(60));

  // The same value again: the list stays as it is.
  list->vMainFilter->click();
  auto* picker = qobject_cast<VCSelectMainFilter*>(nav->topViewController());
  ASSERT_NE(picker, nullptr);
  EXPECT_EQ(picker->title(), "انتخاب شهر");
  // The picker shows the all row first and then the field's values; row 0 matches the stored all
  // value, so it starts selected.
  ASSERT_EQ(picker->picker->numberOfRows(), 4);
  EXPECT_EQ(picker->picker->selectedRow(), 0);
  picker->btnSelect->click();
  flushDeletes();
  EXPECT_EQ(nav->topViewController(), list);
  // Only the two page requests from before; choosing the value already stored sends nothing.
  ASSERT_TRUE(noMorePageRequests(2));
  EXPECT_EQ(list->tbl_ads->numberOfRows(), 60);

  list->vMainFilter->click();
  picker = qobject_cast<VCSelectMainFilter*>(nav->topViewController());
  ASSERT_NE(picker, nullptr);
  // Turned as a user does; the wheel comes to rest on the row.
  picker->picker->verticalScrollBar()->setValue(2 * picker->picker->rowHeight());
  // Waiting for the wheel to settle on row 2 makes sure select reads that row and not the one it
  // started from.
  ASSERT_TRUE(waitUntil([&] { return picker->wheel->selectedRow() == 2; }));
  picker->btnSelect->click();
  flushDeletes();
  EXPECT_EQ(PrefSetting().ReadKey("selected_main_filter"), "مشهد");
  EXPECT_EQ(list->tbl_ads->numberOfRows(), 0);  // cleared at once
  ASSERT_TRUE(rowsAre(30));
  const auto requests = pageRequests();
  // The third request is page 1 under the new filter: the page count starts over instead of going
  // on to 3.
  ASSERT_EQ(requests.size(), 3u);
  EXPECT_EQ(requests[2].in["filter"], Json({{"cp_city", "مشهد"}}));
  EXPECT_EQ(json::number(requests[2].in, "page"), 1);
  EXPECT_EQ(nav->navigationBar()->titleText(), "مشهد");
}

TEST_F(AdsListTest, AReplyForTheListBeforeARestartIsDropped) {
  // The first page is slow; the filter changes while it is under way.
  std::atomic<int> served{0};
  site.handle("tarvex_new_get_ads", [&served](const FakeRequest& r) {
    FakeReply reply;
    const bool first = served++ == 0;
    // The slow reply carries 30 ads from id 900 and the later one 4 ads from id 100, so both the
    // row count and the first title show which reply the list kept.
    reply.body = pageOf(first ? 9 : 1, first ? 30 : 4).dump();
    reply.delayMs = first ? 400 : 0;
    (void)r;
    return reply;
  });
  show();
  ASSERT_TRUE(site.waitForRequests(1));
  PrefSetting().WriteKey("selected_main_filter", "تبریز");
  // Calling viewWillAppear directly stands in for the screen appearing again; the list sees the
  // changed stored value and restarts.
  list->viewWillAppear(false);
  ASSERT_TRUE(rowsAre(4));
  // The slow reply of the list before comes in this time and must change nothing.
  EXPECT_FALSE(waitUntil([&] { return list->tbl_ads->numberOfRows() != 4; }, 700));
  EXPECT_EQ(pageRequests().size(), 2u);
  EXPECT_EQ(pageRequests().size(), 2u);
  // A first title built from id 100 shows these rows came from the later reply.
  EXPECT_EQ(qobject_cast<CellAds*>(list->tbl_ads->cellForRow(0))->lbl_title->text(), "آگهی 100");
}

TEST_F(AdsListTest, FirstStartPromptsOpenOnceEach) {
  Json doc = sitedocs::settings();
  // With both first-login flags at "1", the list opens the main filter picker at once and asks for
  // no page while it is up.
  doc["app_setting"]["first_login_filter_display"] = "1";
  doc["app_setting"]["first_login_category_filter_display"] = "1";
  sitedocs::storeSettings(doc);
  // Registering ChooserScreen under the chooser's name gives the category prompt a screen to open,
  // and lets the test read the callType it was given.
  Storyboard::main().registerScreen("VCSelectCat", [] { return new ChooserScreen(); });
  servePages({3});
  show();
  ASSERT_NE(qobject_cast<VCSelectMainFilter*>(nav->topViewController()), nullptr);
  ASSERT_TRUE(noMorePageRequests(0));

  qobject_cast<VCSelectMainFilter*>(nav->topViewController())->btnSelect->click();
  flushDeletes();
  auto* chooser = dynamic_cast<ChooserScreen*>(nav->topViewController());
  ASSERT_NE(chooser, nullptr);
  EXPECT_EQ(chooser->property("callType").toInt(), 2);

  popTop();  // left without choosing
  // Leaving the chooser without a choice lets the list load page 1, and only once.
  ASSERT_TRUE(rowsAre(3));
  EXPECT_EQ(pageRequests().size(), 1u);
  // Each prompt transition ran exactly once, main filter first.
  EXPECT_EQ(Storyboard::main().performedIdentifiers(), QStringList({"goSelectMainFilter", "goSelectCatFilter"}));

  // Later appearances go straight to the list.
  list->clickNewAD();
  ASSERT_NE(dynamic_cast<ChooserScreen*>(nav->topViewController()), nullptr);
  EXPECT_EQ(nav->topViewController()->property("callType").toInt(), 1);
  popTop();
  EXPECT_EQ(nav->topViewController(), list);
  // No further prompt transition ran for the new-ad control or for the return to the list.
  EXPECT_EQ(Storyboard::main().performedIdentifiers().size(), 2);
}

TEST_F(AdsListTest, PromptThatLeadsNowhereYetLetsTheListLoad) {
  Json doc = sitedocs::settings();
  doc["app_setting"]["first_login_category_filter_display"] = "1";
  sitedocs::storeSettings(doc);
  servePages({2});
  show();
  // With the category prompt due but no chooser registered, the list still loads and stays on top.
  ASSERT_TRUE(rowsAre(2));
  EXPECT_EQ(nav->topViewController(), list);
  // Kept for when the chooser is there.
  EXPECT_EQ(PrefSetting().ReadKey("FIRST_TIME_SELECTED_CAT_FILTER"), "N/A");

  list->clickCat();  // no category chooser yet
  list->btn_send->trigger();
  // With no chooser registered, neither the category bar nor the new-ad control pushes a screen.
  EXPECT_EQ(nav->viewControllers().size(), 1);
}

TEST_F(AdsListTest, TappedAdOpensItsPage) {
  servePages({3});
  show();
  ASSERT_TRUE(rowsAre(3));
  // Row 1 holds id 101, because page 1 ids start at 100.
  list->tbl_ads->tapRow(1);
  auto* page = qobject_cast<VCShowAD*>(nav->topViewController());
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(json::number(page->AD(), "ID"), 101);
  EXPECT_FALSE(page->myAD());
  EXPECT_EQ(page->lbl_title->text(), "آگهی 101");

  // Back with the filters unchanged: no new request, rows kept.
  popTop();
  // The count of 1 is just the first page: coming back with unchanged filters keeps the rows as
  // they are.
  ASSERT_TRUE(noMorePageRequests(1));
  EXPECT_EQ(list->tbl_ads->numberOfRows(), 3);
}

TEST_F(AdsListTest, FailedPageIsAskedAgainWhenTheUserNextReachesTheEnd) {
  // Page 2 fails the first time it is asked for, as over a dropped connection.
  std::atomic<int> page2Asked{0};
  site.handle("tarvex_new_get_ads", [&page2Asked](const FakeRequest& r) {
    const int page = json::number(r.in, "page");
    FakeReply reply;
    // Pages 1 and 2 hold 30 ads and page 3 holds five, so after the retry the list ends at 65 rows
    // with id 304 last.
    reply.body = pageOf(page, page <= 2 ? 30 : 5).dump();
    if (page == 2 && page2Asked++ == 0) reply.body = "<html>bad gateway</html>";
    return reply;
  });
  show();
  ASSERT_TRUE(rowsAre(30));
  scrollToEnd();
  ASSERT_TRUE(waitUntil([] { return !Toast::shownTexts().isEmpty(); }));
  EXPECT_EQ(Toast::shownTexts(), QStringList({"خطایی رخ داده است"}));
  // Staying at the end asks nothing more: never a loop of requests.
  ASSERT_TRUE(noMorePageRequests(2));
  EXPECT_EQ(list->tbl_ads->numberOfRows(), 30);

  // Reaching the end again asks for the same page once more, and the list goes on from there.
  scrollToTop();
  // Leaving the end and coming back counts as reaching it again; staying there did not.
  scrollToEnd();
  ASSERT_TRUE(rowsAre(60));
  scrollToEnd();
  ASSERT_TRUE(rowsAre(65));
  const auto requests = pageRequests();
  ASSERT_EQ(requests.size(), 4u);
  // The failed page is asked once more and not skipped, so page 2 appears twice before page 3.
  const int pages[] = {1, 2, 2, 3};
  for (size_t i = 0; i < 4; ++i) EXPECT_EQ(json::number(requests[i].in, "page"), pages[i]);
  scrollToEnd();
  auto* last = qobject_cast<CellAds*>(list->tbl_ads->cellForRow(64));
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(last->lbl_title->text(), "آگهی 304");
}

TEST_F(AdsListTest, AFirstPageThatFailedComesWhenTheUserScrollsWithTheSiteBack) {
  servePages({30, 5});
  // The list is pointed at an address where nothing answers, so page 1 fails.
  Config::setSiteUrl(closedSiteUrl());  // the site is down
  show();
  ASSERT_TRUE(waitUntil([] { return Toast::shownTexts() == QStringList({"خطایی رخ داده است"}); }));
  EXPECT_EQ(list->tbl_ads->numberOfRows(), 0);
  // Coming back to the list asks once more, in vain again.
  nav->pushViewController(new ViewController(), false);
  // Pushing and popping a plain screen brings the list back into view, which makes one more
  // attempt and shows a second toast.
  popTop();
  ASSERT_TRUE(waitUntil([] { return Toast::shownTexts().size() == 2; }));
  EXPECT_FALSE(waitUntil([] { return Toast::shownTexts().size() > 2; }, 300));

  // The earlier attempts never reached the fake site, so only the request that follows is counted.
  site.install();  // the site is back
  // On the empty list, one wheel notch is enough to ask for page 1 again.
  wheelNotches(list->tbl_ads->viewport(), -1);
  ASSERT_TRUE(rowsAre(30));
  const auto requests = pageRequests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(json::number(requests[0].in, "page"), 1);
  // The list pages on from there as ever.
  scrollToEnd();
  ASSERT_TRUE(rowsAre(35));
}

TEST_F(AdsListTest, FailedOrGarbledPageIsToldAndEndsTheList) {
  // A body that isn't JSON and a JSON object that isn't a list both count as a failure.
  for (const char* bad : {"<html>oops</html>", "{\"error\":0}"}) {
    Toast::clearShownTexts();
    site.reply("tarvex_new_get_ads", bad);
    show();
    ASSERT_TRUE(waitUntil([&] { return !Toast::shownTexts().isEmpty(); }));
    EXPECT_EQ(Toast::shownTexts(), QStringList({"خطایی رخ داده است"}));
    // The busy indicator stops after a failure and doesn't keep spinning.
    EXPECT_FALSE(list->loading->isAnimating());
    EXPECT_EQ(list->tbl_ads->numberOfRows(), 0);
  }
}

TEST_F(AdsListTest, SettingsDecideTheBarsAndTheMainFilterField) {
  Json doc = sitedocs::settings();
  doc["app_setting"].erase("mainpage_category_filter_display");
  doc["app_setting"].erase("main_filter_meta_name");
  sitedocs::storeSettings(doc);
  PrefSetting().WriteKey("selected_main_filter", "تهران");
  servePages({1});
  show();
  ASSERT_TRUE(rowsAre(1));
  EXPECT_FALSE(list->vMainFilter->isHidden());
  // Without the category bar flag, that bar is hidden and the main filter bar takes the full
  // width.
  EXPECT_TRUE(list->vCatFilter->isHidden());
  EXPECT_EQ(list->vMainFilter->width(), list->width());
  // No field to narrow by: no member named after nothing.
  EXPECT_EQ(pageRequests()[0].in["filter"], Json::object());

  // The chooser has no values then; choosing clears the stored value, and the list reads "all" again.
  list->vMainFilter->click();
  auto* picker = qobject_cast<VCSelectMainFilter*>(nav->topViewController());
  ASSERT_NE(picker, nullptr);
  EXPECT_EQ(picker->picker->numberOfRows(), 0);
  picker->btnSelect->click();
  flushDeletes();
  EXPECT_EQ(nav->topViewController(), list);
  // With no rows to choose from, selecting writes the all value over the stored value, and the
  // labels follow.
  EXPECT_EQ(PrefSetting().ReadKey("selected_main_filter"), "همه");
  EXPECT_EQ(list->lblFilter->text(), "شهر : همه");
  EXPECT_EQ(nav->navigationBar()->titleText(), "همه");

  // Removing the main filter flag as well hides both bars, so the table moves up to the top of the
  // list.
  doc["app_setting"].erase("mainpage_filter_display");
  sitedocs::storeSettings(doc);
  show();
  ASSERT_TRUE(rowsAre(1));
  EXPECT_TRUE(list->vMainFilter->isHidden());
  EXPECT_TRUE(list->vCatFilter->isHidden());
  EXPECT_EQ(list->tbl_ads->mapTo(list, QPoint(0, 0)).y(), 0);
}

TEST_F(AdsListTest, SiteTextsInTheBarsAndThePickerShowAsWritten) {
  Json doc = sitedocs::settings();
  doc["app_setting"]["main_filter_meta_title"] = "<b>شهر</b>";
  doc["cp_ad_fields"][0]["field_values"] = "<i>تهران</i>";
  sitedocs::storeSettings(doc);
  PrefSetting().WriteDicKey("selected__main_filter_cat", {{"id", 12}, {"title", "<u>اجاره</u>"}});
  servePages({1});
  show();
  ASSERT_TRUE(rowsAre(1));
  EXPECT_EQ(list->lblCat->text(), "دسته : <u>اجاره</u>");
  EXPECT_EQ(list->lblCat->textFormat(), Qt::PlainText);
  // Site texts are set as plain text, so any markup in them shows literally and is not rendered.
  EXPECT_EQ(list->lblFilter->textFormat(), Qt::PlainText);

  list->vMainFilter->click();
  auto* picker = qobject_cast<VCSelectMainFilter*>(nav->topViewController());
  ASSERT_NE(picker, nullptr);
  ASSERT_EQ(picker->picker->numberOfRows(), 2);
  // Row 0 is the all row, so row 1 is the field's single value.
  auto* row = qobject_cast<QLabel*>(picker->picker->viewForRow(1));
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->text(), "<i>تهران</i>");
  EXPECT_EQ(row->textFormat(), Qt::PlainText);
}

TEST_F(AdsListTest, LeftToRightLanguageShowsTranslatedBarsAndLeftToRightRows) {
  const Json words = sitedocs::translations(2, {{"همه", "All"},
                                                {"شهر", "City"},
                                                {"همه دستهها", "All categories"},
                                                {"انتخاب %@", "Choose %@"},
                                                {"ارسال آگهی", "Post an ad"}});
  // The dictionary, the language and the layout direction are all set before show, so the new list
  // is built left to right from the start.
  m_ml_Dic().updateDic(qs(words.dump()));
  m_ml_Setting().setLang("en", 2, "ltr");
  Window::applyLayoutDirection();
  servePages({2});
  show();
  ASSERT_TRUE(rowsAre(2));
  EXPECT_EQ(list->lblFilter->text(), "City : All");
  EXPECT_EQ(list->lblCat->text(), "All categories");
  EXPECT_EQ(nav->navigationBar()->titleText(), "All");
  EXPECT_EQ(list->btn_send->title(), "Post an ad");
  EXPECT_EQ(PrefSetting().ReadKey("selected_main_filter"), "همه");  // stored as the site knows it
  auto* cell = qobject_cast<CellAds*>(list->tbl_ads->cellForRow(0));
  ASSERT_NE(cell, nullptr);
  // A left-to-right language picks the other cell layout, named CellAdsL.
  EXPECT_EQ(cell->objectName(), "CellAdsL");
  EXPECT_TRUE(cell->lbl_time->text().endsWith(" ago"));

  list->vMainFilter->click();
  auto* picker = qobject_cast<VCSelectMainFilter*>(nav->topViewController());
  ASSERT_NE(picker, nullptr);
  // The picker title comes from the translated pattern, with %@ replaced by the translated field
  // title.
  EXPECT_EQ(picker->title(), "Choose City");
  EXPECT_EQ(qobject_cast<QLabel*>(picker->picker->viewForRow(0))->text(), "All");
  picker->btnSelect->click();
  // Choosing the translated All row still stores the site's own value.
  EXPECT_EQ(PrefSetting().ReadKey("selected_main_filter"), "همه");
}

}  // namespace
