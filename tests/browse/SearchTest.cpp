/*
 * Checks the free-text search screen and its place in a tab bar. answerWith sets a fixed reply for
 * the search call. search types a phrase and presses the button. searches lists what reached the
 * site. shows, showsNoRows and toldOnce wait on the table, the busy indicator and the toast
 * record. SetUp shows VCSearch alone in a navigation. SearchTabTest rebuilds the window with a
 * focused list tab at index 0 and the search in its own navigation at index 1.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QToolButton>
#include <atomic>

#include "AppFixture.h"
#include "Input.h"
#include "SiteDocs.h"
#include "Wait.h"
#include "browse/BrowseScreens.h"
#include "browse/CellAds.h"
#include "browse/VCSearch.h"
#include "browse/VCShowAD.h"
#include "platform/BarButtonItem.h"
#include "platform/BusyIndicator.h"
#include "platform/DoneBar.h"
#include "platform/NavigationController.h"
#include "platform/Storyboard.h"
#include "platform/TabBar.h"
#include "platform/TabBarController.h"
#include "platform/TableView.h"
#include "platform/Toast.h"
#include "platform/Window.h"

namespace {

// Stands in for the category chooser, which lives elsewhere.
class ChooserScreen : public ViewController {};

class SearchTest : public AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    registerBrowseScreens(Storyboard::main());
    sitedocs::storeSettings(sitedocs::settings());
    screen = new VCSearch();
    screen->setStoryboardIdentifier("VCSearch");
    nav = showInNavigation(screen);
  }

  // The site answers every search with n ads, ids first, first + 1, ...
  void answerWith(int first, int n, int delayMs = 0) {
    // delayMs holds the reply back so a later search can be answered first.
    site.reply("tarvex_GET_ads", sitedocs::ads(first, n).dump(), delayMs);
  }
  void search(const QString& phrase) {
    screen->txt_search->setText(phrase);
    screen->btn_search->click();
  }
  std::vector<FakeRequest> searches() const { return site.requests("tarvex_GET_ads"); }
  bool shows(int rows, int firstId) {
    return waitUntil([&] {
      // A result counts only once loading has stopped and the table is visible.
      if (screen->loading->isAnimating() || screen->table_view->isHidden()) return false;
      if (screen->table_view->numberOfRows() != rows) return false;
      auto* cell = qobject_cast<CellAds*>(screen->table_view->cellForRow(0));
      // The first cell's title is compared with the title text built from firstId.
      return cell && cell->lbl_title->text() == QStringLiteral("آگهی %1").arg(firstId);
    });
  }
  bool showsNoRows() {
    // The table must be hidden, loading stopped, and the row count zero.
    return waitUntil([&] { return screen->table_view->isHidden() && !screen->loading->isAnimating(); }) &&
           screen->table_view->numberOfRows() == 0;
  }
  bool toldOnce(const char* text) {
    // Exactly one toast with this text must have been shown, with no others.
    return waitUntil([&] { return Toast::shownTexts() == QStringList({QString::fromUtf8(text)}); });
  }

  VCSearch* screen = nullptr;
  NavigationController* nav = nullptr;
};

TEST_F(SearchTest, ShortPhraseIsRefusedAndEveryWayToSearchSendsThePhraseAsTyped) {
  answerWith(1, 2);
  EXPECT_TRUE(screen->table_view->isHidden());
  // A two-character phrase is refused with a toast and sends nothing.
  search("ab");
  EXPECT_EQ(Toast::shownTexts(), QStringList({"عبارت کوتاه است"}));
  EXPECT_FALSE(screen->loading->isAnimating());

  // The button, the return key and the Done key above the keyboard.
  const QString phrases[] = {"abc", "   ", " آپارتمان "};
  search(phrases[0]);
  ASSERT_TRUE(site.waitForRequests(1));
  screen->txt_search->setText(phrases[1]);
  screen->txt_search->setFocus();
  // Return is sent as a key event directly to the field.
  QKeyEvent ret(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QApplication::sendEvent(screen->txt_search, &ret);
  ASSERT_TRUE(site.waitForRequests(2));
  screen->txt_search->setText(phrases[2]);
  screen->txt_search->setFocus();
  DoneBar::of(screen->txt_search)->tapDone();
  ASSERT_TRUE(site.waitForRequests(3));
  // Done also takes the focus away from the field.
  EXPECT_FALSE(screen->txt_search->hasFocus());

  const auto sent = searches();
  ASSERT_EQ(sent.size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(sent[i].method, "POST");
    EXPECT_EQ(json::number(sent[i].in, "page"), 1);
    // Every search asks for page 1 with a count of 1000, and the filter holds the phrase untrimmed
    // with empty category and city.
    EXPECT_EQ(json::number(sent[i].in, "count"), 1000);
    EXPECT_EQ(sent[i].in["filter"], Json({{"category", ""}, {"city", ""}, {"search", phrases[i].toStdString()}}));
  }
  // Only the short-phrase toast was ever shown.
  EXPECT_EQ(Toast::shownTexts(), QStringList({"عبارت کوتاه است"}));
}

TEST_F(SearchTest, ResultsShowTheTableAndNoneHideItWithAToast) {
  answerWith(1, 3);
  search("abc");
  ASSERT_TRUE(shows(3, 1));
  EXPECT_TRUE(Toast::shownTexts().isEmpty());

  // "[]" gives the empty list, which hides the table and shows a toast.
  site.reply("tarvex_GET_ads", "[]");
  search("xyz");
  ASSERT_TRUE(toldOnce("چیزی پیدا نشد !"));
  EXPECT_TRUE(showsNoRows());

  // More than 1000 come whole, and nothing more is asked.
  answerWith(10, 1001);
  search("abcd");
  ASSERT_TRUE(shows(1001, 10));
  // All 1001 rows come from one request, making three searches in total.
  EXPECT_EQ(searches().size(), 3u);
}

TEST_F(SearchTest, OnlyTheLatestSearchDecidesTheList) {
  // The first search is slow; the second is answered first.
  std::atomic<int> served{0};
  site.handle("tarvex_GET_ads", [&served](const FakeRequest&) {
    // Only the very first request gets the slow five-ad reply.
    const bool first = served++ == 0;
    FakeReply reply;
    reply.body = sitedocs::ads(first ? 100 : 200, first ? 5 : 2).dump();
    reply.delayMs = first ? 400 : 0;
    return reply;
  });
  search("slow");
  ASSERT_TRUE(site.waitForRequests(1));
  search("quick");
  ASSERT_TRUE(shows(2, 200));
  // The 700 ms wait outlasts the 400 ms delay, so the slow reply has arrived and must not replace
  // the two rows.
  EXPECT_FALSE(waitUntil([&] { return screen->table_view->numberOfRows() != 2; }, 700));
  EXPECT_EQ(qobject_cast<CellAds*>(screen->table_view->cellForRow(0))->lbl_title->text(), "آگهی 200");
}

TEST_F(SearchTest, AFailedSearchKeepsOnlyTheRowsOfItsOwnPhraseAndSaysSo) {
  FakeReply noReply;
  // The three failures are an error status, a JSON object in place of a list, and a body that is
  // not JSON.
  noReply.status = 500;
  FakeReply notAList;
  notAList.body = "{\"error\":0}";
  FakeReply notJson;
  notJson.body = "<html>bad gateway</html>";
  for (const FakeReply& bad : {noReply, notAList, notJson}) {
    SCOPED_TRACE(bad.body);
    answerWith(1, 4);
    search("abc");
    ASSERT_TRUE(shows(4, 1));
    // From here on every search gets the bad reply, until answerWith sets a good one again.
    site.reply("tarvex_GET_ads", bad);

    // The same phrase again: its rows stand.
    Toast::clearShownTexts();
    search("abc");
    ASSERT_TRUE(toldOnce("خطایی رخ داده است"));
    EXPECT_TRUE(shows(4, 1));

    // Another phrase: the rows go, so none reads as its result.
    Toast::clearShownTexts();
    search("def");
    ASSERT_TRUE(toldOnce("خطایی رخ داده است"));
    EXPECT_TRUE(showsNoRows());
  }
  // The site back, that phrase shows its rows.
  answerWith(7, 2);
  search("def");
  EXPECT_TRUE(shows(2, 7));
}

// The search tab beside a list tab that holds the focus, as the main list does when it shows.
class SearchTabTest : public SearchTest {
 protected:
  void SetUp() override {
    SearchTest::SetUp();
    // The fixture's window is dropped and its screens deleted before a window with tabs is built.
    window.reset();
    flushDeletes();
    list = new ViewController();
    auto* rows = new TableView(list);
    // The table gets a size so it can take and show focus.
    rows->resize(390, 600);
    screen = new VCSearch();
    tabs = new TabBarController();
    // The search screen sits in its own navigation as tab 1, and the plain list is tab 0.
    tabs->setViewControllers({list, new NavigationController(screen)});
    window = std::make_unique<Window>();
    window->setRootViewController(tabs);
    window->makeKeyAndVisible();
    window->activateWindow();
    ASSERT_TRUE(waitUntil([&] { return window->isActiveWindow(); }));
    rows->setFocus();
    ASSERT_TRUE(waitUntil([&] { return rows->hasFocus(); }));
  }
  QWidget* tabButton(int index) const { return tabs->tabBar()->buttons()[index]; }
  DoneBar* doneBar() const { return DoneBar::of(screen->txt_search); }
  void openSearchTab() {
    tapAt(tabButton(1), QPointF(10, 10));
    ASSERT_EQ(tabs->selectedIndex(), 1);
  }
  void typeInField(const QString& phrase) {
    // A tap, and the focus the window system gives on a tap.
    tapAt(screen->txt_search, QPointF(20, 10));
    // A tap alone does not set the focus here, so the focus is given with the mouse reason as the
    // window system would give it.
    screen->txt_search->setFocus(Qt::MouseFocusReason);
    // The helper waits until the field is focused and its Done bar is showing before typing.
    ASSERT_TRUE(waitUntil([&] { return screen->txt_search->hasFocus() && doneBar()->isVisible(); }));
    screen->txt_search->setText(phrase);
  }

  ViewController* list = nullptr;
  TabBarController* tabs = nullptr;
};

TEST_F(SearchTabTest, OpeningTheTabLeavesTheFieldAloneAndItsDoneBarNeverCoversTheTabs) {
  openSearchTab();
  EXPECT_FALSE(screen->txt_search->hasFocus());
  EXPECT_FALSE(doneBar()->isVisible());

  typeInField("abc");
  // Both rectangles are mapped into window coordinates so they can be compared.
  const QRect bar(doneBar()->mapTo(window.get(), QPoint(0, 0)), doneBar()->size());
  const QRect tabRow(tabs->tabBar()->mapTo(window.get(), QPoint(0, 0)), tabs->tabBar()->size());
  EXPECT_FALSE(bar.intersects(tabRow));
  EXPECT_EQ(bar.bottom() + 1, tabRow.top());  // right above the tabs
  // The bar spans the full window width.
  EXPECT_EQ(bar.width(), window->width());

  // The other tabs stay in reach: a tap on one leaves the field and opens it, searching nothing.
  tapAt(tabButton(0), QPointF(10, 10));
  EXPECT_EQ(tabs->selectedIndex(), 0);
  EXPECT_FALSE(screen->txt_search->hasFocus());
  EXPECT_FALSE(doneBar()->isVisible());
  EXPECT_FALSE(screen->loading->isAnimating());
  EXPECT_TRUE(Toast::shownTexts().isEmpty());

  // Back on the search tab the field is not taken up again.
  openSearchTab();
  EXPECT_FALSE(screen->txt_search->hasFocus());
  EXPECT_FALSE(doneBar()->isVisible());
}

TEST_F(SearchTabTest, EscapeOrAPressOutsideEndsEditingWithoutSearchingAndDoneSearches) {
  answerWith(1, 3);
  openSearchTab();
  // Each way of ending the edit is tried in turn on freshly typed text.
  const std::vector<std::pair<const char*, std::function<void()>>> ways = {
      {"Escape", [] { pressKey(Qt::Key_Escape); }},
      {"a press beside the field", [&] { tapAt(screen, QPointF(screen->width() / 2.0, 400)); }},
      {"a press on the bar above", [&] { tapAt(window.get(), QPointF(195, 20)); }},
  };
  for (const auto& [name, endEditing] : ways) {
    SCOPED_TRACE(name);
    typeInField("abc");
    endEditing();
    EXPECT_FALSE(screen->txt_search->hasFocus());
    EXPECT_FALSE(doneBar()->isVisible());
    EXPECT_FALSE(screen->loading->isAnimating());
    // The typed text stays in the field after editing ends.
    EXPECT_EQ(screen->txt_search->text(), "abc");
  }
  // After Escape the keys go on from beside the field: Tab soon reaches it again.
  typeInField("abc");
  pressKey(Qt::Key_Escape);
  // At most four Tab presses may be needed to reach the field again.
  for (int i = 0; i < 4 && !screen->txt_search->hasFocus(); ++i) pressKey(Qt::Key_Tab);
  EXPECT_TRUE(screen->txt_search->hasFocus());

  doneBar()->doneButton()->click();
  ASSERT_TRUE(shows(3, 1));
  // This is the only request: none of the three ways of ending the edit searched.
  EXPECT_EQ(searches().size(), 1u);
  EXPECT_TRUE(Toast::shownTexts().isEmpty());
}

TEST_F(SearchTest, TappedResultOpensThePageAsAVisitorsAndComingBackKeepsTheList) {
  answerWith(1, 3);
  search("abc");
  ASSERT_TRUE(shows(3, 1));
  // Row 2 of ads 1 to 3 is ad 3.
  screen->table_view->tapRow(2);
  auto* page = qobject_cast<VCShowAD*>(nav->topViewController());
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(json::number(page->AD(), "ID"), 3);
  EXPECT_FALSE(page->myAD());
  nav->popViewController(false);
  flushDeletes();
  // The list is still shown after coming back, and no second search was made.
  EXPECT_TRUE(shows(3, 1));
  EXPECT_EQ(searches().size(), 1u);
}

TEST_F(SearchTest, NewAdLeadsToTheCategoryChooserInItsNewAdUse) {
  // Nothing to open yet: the button does nothing.
  screen->nav_btn_send->trigger();
  EXPECT_EQ(nav->viewControllers().size(), 1);

  Storyboard::main().registerScreen("VCSelectCat", [] { return new ChooserScreen(); });
  // Both the button and the segue must open the chooser.
  for (const auto& open : std::vector<std::function<void()>>{[&] { screen->nav_btn_send->trigger(); },
                                                             [&] { screen->performSegue("goNewAD"); }}) {
    open();
    auto* chooser = dynamic_cast<ChooserScreen*>(nav->topViewController());
    ASSERT_NE(chooser, nullptr);
    // The chooser is given callType 1.
    EXPECT_EQ(chooser->property("callType").toInt(), 1);
    nav->popViewController(false);
    flushDeletes();
  }
}

}  // namespace
