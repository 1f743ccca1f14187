/*
 * Tests the category browser and the per-category ad list against a fake site. The fixture
 * registers the browse screens, registers a bare SearchScreen under VCSearchPro and stores the
 * site settings, and its helpers serve a category tree and paged ad replies. Each test makes a
 * screen by identifier from the main storyboard and shows it inside a navigation controller kept
 * in nav. It then taps rows, scrolls, triggers buttons or pushes and pops screens, and checks
 * rows, titles, bar buttons, toasts and the requests the site received, which are counted by name.
 */
#include <gtest/gtest.h>

#include <QToolButton>
#include <QVariant>

#include "AppFixture.h"
#include "Pictures.h"
#include "SiteDocs.h"
#include "Wait.h"
#include "browse/BrowseScreens.h"
#include "browse/CellAds.h"
#include "browse/VCCat.h"
#include "browse/VCCatADList.h"
#include "browse/VCShowAD.h"
#include "core/PrefSetting.h"
#include "fields/CellCat.h"
#include "i18n/m_ml_Setting.h"
#include "platform/BarButtonItem.h"
#include "platform/BusyIndicator.h"
#include "platform/Config.h"
#include "platform/NavigationController.h"
#include "platform/Storyboard.h"
#include "platform/TableView.h"
#include "platform/Toast.h"
#include "platform/UserDefaults.h"
#include "platform/Window.h"

namespace {

// Stands in for the advanced search, which is not built here.
class SearchScreen : public ViewController {};

class CatTest : public AppFixture {
 protected:
  // Screens are made by identifier from Storyboard::main(), so every registration here must come
  // before any showBrowser or showAdList call; the list's filter button looks up VCSearchPro.
  void SetUp() override {
    AppFixture::SetUp();
    registerBrowseScreens(Storyboard::main());
    Storyboard::main().registerScreen("VCSearchPro", [] { return new SearchScreen(); });
    sitedocs::storeSettings(sitedocs::settings());
  }

  // Three top-level categories, 10 with the children 11 and 12; the icons of 10 and 20 are served, 30 has none.
  // 71 names a parent that does not exist, 72 names itself as its parent.
  void serveTree() {
    // Icon URLs are built on the fake site's own address so that the cells' image loads reach it.
    const std::string base = ss(site.url());
    site.reply("/cat-10.png", picture(Qt::red, 0, {24, 24}));
    site.reply("/cat-20.png", picture(Qt::blue, 0, {24, 24}));
    using sitedocs::category;
    // Children are interleaved with the parents (11 before 20, 12 after it), so the browser has to
    // group rows by parent rather than follow reply order; the tests expect only 10, 20 and 30 at
    // the top, so 71 and 72 never show there.
    site.reply("tarvex_GET_ads_cat",
               Json::array({category(10, 0, "املاک", base + "/cat-10.png"), category(11, 10, "فروش"),
                            category(20, 0, "خودرو", base + "/cat-20.png"), category(12, 10, "اجاره"),
                            category(30, 0, "خدمات"), category(71, 99, "بی سرپرست"), category(72, 72, "خودارجاع")})
                   .dump());
  }
  // Answers page p of a category with pageSizes[p - 1] ads, and none past them.
  void serveAds(std::vector<int> pageSizes) {
    site.handle("tarvex_GET_ads", [pageSizes](const FakeRequest& r) {
      const int page = json::number(r.in, "page");
      // Example: with serveAds({3}), page 1 gets three ads and page 2 or later gets none; a page
      // of 0 or below also gets none instead of indexing out of range.
      const int n = page >= 1 && page <= int(pageSizes.size()) ? pageSizes[size_t(page - 1)] : 0;
      FakeReply reply;
      // Each page's ads are numbered from page * 100, so page 1 starts at 100.
      reply.body = sitedocs::ads(page * 100, n).dump();
      return reply;
    });
  }

  VCCat* showBrowser() {
    auto* top = qobject_cast<VCCat*>(Storyboard::main().instantiateViewControllerWithIdentifier("VCCat"));
    // nav is replaced on every call, so after several screens are shown it holds the controller of
    // the last one.
    nav = showInNavigation(top);
    return top;
  }
  VCCatADList* showAdList(int catId, const QString& title) {
    auto* list = qobject_cast<VCCatADList*>(Storyboard::main().instantiateViewControllerWithIdentifier("VCCatADList"));
    list->setCat_id(catId);
    list->setCat_title(title);
    nav = showInNavigation(list);
    return list;
  }
  static bool showsRows(VCCat* level, int n) {
    // Requiring the spinner to have stopped as well keeps a count that is only passed through
    // while loading from being taken as final.
    return waitUntil([&] { return level->tbl_cats->numberOfRows() == n && !level->loading->isAnimating(); });
  }
  static CellCat* cell(VCCat* level, int row) { return qobject_cast<CellCat*>(level->tbl_cats->cellForRow(row)); }
  static QStringList names(VCCat* level) {
    QStringList texts;
    // Collects the title label of each row in row order, for comparing against an expected list.
    for (int row = 0; row < level->tbl_cats->numberOfRows(); ++row) texts << cell(level, row)->lbl_title->text();
    return texts;
  }

  NavigationController* nav = nullptr;
};

TEST_F(CatTest, BrowserWalksTheTreeWithIconsAndALeafOpensItsAdList) {
  serveTree();
  serveAds({3});
  VCCat* top = showBrowser();
  ASSERT_TRUE(showsRows(top, 3));
  EXPECT_EQ(names(top), QStringList({"املاک", "خودرو", "خدمات"}));
  // Served icons replace the placeholder; a category without one keeps it.
  ASSERT_TRUE(waitUntil([&] {
    return cell(top, 0)->img->pixmap().size() == QSize(24, 24) && cell(top, 1)->img->pixmap().size() == QSize(24, 24);
  }));
  // The category without an icon still shows a picture, so a placeholder was set before any load
  // and was left in place.
  EXPECT_FALSE(cell(top, 2)->img->pixmap().isNull());
  EXPECT_NE(cell(top, 2)->img->pixmap().size(), QSize(24, 24));

  // Tapping a category that has children pushes a second VCCat for that level; the same single
  // category request serves it, as the count below confirms.
  top->tbl_cats->tapRow(0);
  auto* level = qobject_cast<VCCat*>(nav->topViewController());
  ASSERT_NE(level, nullptr);
  ASSERT_NE(level, top);
  EXPECT_EQ(names(level), QStringList({"فروش", "اجاره"}));
  EXPECT_EQ(nav->navigationBar()->titleText(), "املاک");
  EXPECT_EQ(site.count("tarvex_GET_ads_cat"), 1u);
  // The top level shows the application's name where a deeper level has its way back.
  EXPECT_EQ(top->navigationItem()->leftBarButtonItem(), top->btn_appname);
  EXPECT_EQ(level->navigationItem()->leftBarButtonItem(), nullptr);

  // Row 1 of this level is category 12, which has no children, so the tap opens its ad list
  // instead of another level.
  level->tbl_cats->tapRow(1);
  auto* list = qobject_cast<VCCatADList*>(nav->topViewController());
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->cat_id(), 12);
  EXPECT_EQ(nav->navigationBar()->titleText(), "اجاره");
  // The way back names the level it leads to.
  EXPECT_EQ(nav->navigationBar()->backButton()->text(), "املاک");
  ASSERT_TRUE(waitUntil([&] { return list->tableview->numberOfRows() == 3; }));
  // The category id goes to the site as a string, not a number.
  EXPECT_EQ(site.requests("tarvex_GET_ads")[0].in["filter"]["category"], "12");
}

TEST_F(CatTest, InALeftToRightInterfacePersianNamesStayOnTheIconsSide) {
  // The language and layout direction are switched before the screen is built, so its cells are
  // laid out left to right.
  m_ml_Setting().setLang("en", 2, "ltr");
  Window::applyLayoutDirection();
  serveTree();
  VCCat* top = showBrowser();
  ASSERT_TRUE(showsRows(top, 3));
  CellCat* row = cell(top, 0);
  ASSERT_TRUE(waitUntil([&] { return row->img->pixmap().size() == QSize(24, 24); }));
  // The icon sits left of the title, and the title is pinned to the absolute left even though its
  // text is Persian.
  EXPECT_LT(row->img->x(), row->lbl_title->x());
  EXPECT_EQ(row->lbl_title->alignment() & (Qt::AlignAbsolute | Qt::AlignHorizontal_Mask),
            Qt::AlignAbsolute | Qt::AlignLeft);
}

TEST_F(CatTest, FailedCategoryListIsToldAndTheBusyIndicatorGoes) {
  // The first pass gets an unusable reply body; the second also points the site address at a
  // closed one, so the request cannot connect at all.
  for (bool noSite : {false, true}) {
    SCOPED_TRACE(noSite);
    // The shown toasts are cleared so that each pass checks only its own messages.
    Toast::clearShownTexts();
    site.reply("tarvex_GET_ads_cat", "Service Unavailable");
    if (noSite) Config::setSiteUrl(closedSiteUrl());
    VCCat* top = showBrowser();
    ASSERT_TRUE(waitUntil([] { return !Toast::shownTexts().isEmpty(); }));
    EXPECT_EQ(Toast::shownTexts(), QStringList({"خطایی رخ داده است"}));
    EXPECT_FALSE(top->loading->isAnimating());
    EXPECT_EQ(top->tbl_cats->numberOfRows(), 0);
  }
}

TEST_F(CatTest, AFailedCategoryListIsAskedAgainWhenTheScreenComesBack) {
  site.reply("tarvex_GET_ads_cat", "Service Unavailable");
  VCCat* top = showBrowser();
  ASSERT_TRUE(waitUntil([] { return !Toast::shownTexts().isEmpty(); }));
  EXPECT_EQ(top->tbl_cats->numberOfRows(), 0);

  // The site is back; the screen comes on top again once, and asks once.
  serveTree();
  // Pushing and then popping another screen brings the browser back on top, which has to trigger
  // the repeated request after the earlier failure.
  nav->pushViewController(new SearchScreen(), false);
  nav->popViewController(false);
  ASSERT_TRUE(showsRows(top, 3));
  EXPECT_EQ(site.count("tarvex_GET_ads_cat"), 2u);
  // After a successful load, a second return must not ask again; flushDeletes lets the popped
  // screen be deleted before the count is checked.
  nav->pushViewController(new SearchScreen(), false);
  nav->popViewController(false);
  flushDeletes();
  EXPECT_EQ(site.count("tarvex_GET_ads_cat"), 2u);
}

TEST_F(CatTest, CategoryAdListAsksTenAtATimeNarrowedByTheMainFilter) {
  struct Case {
    const char* stored;  // nullptr: the main list never stored a value
    const char* city;
  };
  // The two cases with an empty expected city cover a stored value that means no city and no
  // stored value at all; the third stores a city name and expects it sent back unchanged.
  for (const Case& c : {Case{"همه", ""}, Case{nullptr, ""}, Case{"مشهد", "مشهد"}}) {
    SCOPED_TRACE(c.city);
    site.clearRequests();
    if (c.stored)
      PrefSetting().WriteKey("selected_main_filter", c.stored);
    else
      UserDefaults::standard().remove("selected_main_filter");
    serveAds({10});
    VCCatADList* list = showAdList(7, "موبایل");
    ASSERT_TRUE(waitUntil([&] { return list->tableview->numberOfRows() == 10 && !list->loading->isAnimating(); }));
    // Scrolling to the last of ten rows asks for page 2, which serveAds({10}) answers with no ads.
    list->tableview->scrollToRow(9, TableView::ScrollPosition::Bottom);
    ASSERT_TRUE(waitUntil([&] { return site.count("tarvex_GET_ads") == 2; }));
    const auto requests = site.requests("tarvex_GET_ads");
    EXPECT_EQ(requests[0].in["filter"], Json({{"category", "7"}, {"city", c.city}, {"search", ""}}));
    EXPECT_EQ(requests[0].in["page"], 1);
    EXPECT_EQ(requests[0].in["count"], 10);
    EXPECT_EQ(requests[1].in["page"], 2);
    // The empty second page ends the list.
    ASSERT_TRUE(waitUntil([&] { return !list->loading->isAnimating(); }));
    EXPECT_EQ(list->tableview->numberOfRows(), 10);
  }
}

TEST_F(CatTest, CategoryAdListOpensAnAdAndTheAdvancedSearchOfItsCategory) {
  // The ads are numbered from 100, so row 1 is ad 101; only ad 0 carries the top-level sold flag,
  // and ad 1 has it only in its meta.
  Json ads = sitedocs::ads(100, 2);
  ads[0]["sold"] = 1;
  ads[1]["post_meta"]["cp_ad_sold"] = {"yes"};
  site.reply("tarvex_GET_ads", ads.dump());
  VCCatADList* list = showAdList(12, "اجاره");
  ASSERT_TRUE(waitUntil([&] { return list->tableview->numberOfRows() == 2; }));
  // Only the top-level sold flag counts here.
  EXPECT_FALSE(qobject_cast<CellAds*>(list->tableview->cellForRow(0))->lbl_sold->isHidden());
  EXPECT_TRUE(qobject_cast<CellAds*>(list->tableview->cellForRow(1))->lbl_sold->isHidden());

  list->tableview->tapRow(1);
  auto* page = qobject_cast<VCShowAD*>(nav->topViewController());
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(json::number(page->AD(), "ID"), 101);
  EXPECT_FALSE(page->myAD());
  nav->popViewController(false);

  // The filter button pushes the VCSearchPro screen and hands over the list's category as the
  // selectedCatID and selectedCatTitle properties.
  list->btn_filter->trigger();
  auto* search = dynamic_cast<SearchScreen*>(nav->topViewController());
  ASSERT_NE(search, nullptr);
  EXPECT_EQ(search->property("selectedCatID").toInt(), 12);
  EXPECT_EQ(search->property("selectedCatTitle").toString(), "اجاره");
}

}  // namespace
