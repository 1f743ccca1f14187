#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <atomic>

#include "AppFixture.h"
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
#include "platform/Toast.h"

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
    site.reply("tarvex_GET_ads", sitedocs::ads(first, n).dump(), delayMs);
  }
  void search(const QString& phrase) {
    screen->txt_search->setText(phrase);
    screen->btn_search->click();
  }
  std::vector<FakeRequest> searches() const { return site.requests("tarvex_GET_ads"); }
  bool shows(int rows, int firstId) {
    return waitUntil([&] {
      if (screen->loading->isAnimating() || screen->table_view->isHidden()) return false;
      if (screen->table_view->numberOfRows() != rows) return false;
      auto* cell = qobject_cast<CellAds*>(screen->table_view->cellForRow(0));
      return cell && cell->lbl_title->text() == QStringLiteral("آگهی %1").arg(firstId);
    });
  }
  bool toldOnce(const char* text) {
    return waitUntil([&] { return Toast::shownTexts() == QStringList({QString::fromUtf8(text)}); });
  }

  VCSearch* screen = nullptr;
  NavigationController* nav = nullptr;
};

TEST_F(SearchTest, ShortPhraseIsRefusedAndEveryWayToSearchSendsThePhraseAsTyped) {
  answerWith(1, 2);
  EXPECT_TRUE(screen->table_view->isHidden());
  search("ab");
  EXPECT_EQ(Toast::shownTexts(), QStringList({"عبارت کوتاه است"}));
  EXPECT_FALSE(screen->loading->isAnimating());

  // The button, the return key and the Done key above the keyboard.
  const QString phrases[] = {"abc", "   ", " آپارتمان "};
  search(phrases[0]);
  ASSERT_TRUE(site.waitForRequests(1));
  screen->txt_search->setText(phrases[1]);
  screen->txt_search->setFocus();
  QKeyEvent ret(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QApplication::sendEvent(screen->txt_search, &ret);
  ASSERT_TRUE(site.waitForRequests(2));
  screen->txt_search->setText(phrases[2]);
  screen->txt_search->setFocus();
  DoneBar::of(screen->txt_search)->tapDone();
  ASSERT_TRUE(site.waitForRequests(3));
  EXPECT_FALSE(screen->txt_search->hasFocus());

  const auto sent = searches();
  ASSERT_EQ(sent.size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(sent[i].method, "POST");
    EXPECT_EQ(json::number(sent[i].in, "page"), 1);
    EXPECT_EQ(json::number(sent[i].in, "count"), 1000);
    EXPECT_EQ(sent[i].in["filter"], Json({{"category", ""}, {"city", ""}, {"search", phrases[i].toStdString()}}));
  }
  EXPECT_EQ(Toast::shownTexts(), QStringList({"عبارت کوتاه است"}));
}

TEST_F(SearchTest, ResultsShowTheTableAndNoneHideItWithAToast) {
  answerWith(1, 3);
  search("abc");
  ASSERT_TRUE(shows(3, 1));
  EXPECT_TRUE(Toast::shownTexts().isEmpty());

  site.reply("tarvex_GET_ads", "[]");
  search("xyz");
  ASSERT_TRUE(toldOnce("چیزی پیدا نشد !"));
  EXPECT_TRUE(waitUntil([&] { return screen->table_view->isHidden() && !screen->loading->isAnimating(); }));
  EXPECT_EQ(screen->table_view->numberOfRows(), 0);

  // More than 1000 come whole, and nothing more is asked.
  answerWith(10, 1001);
  search("abcd");
  ASSERT_TRUE(shows(1001, 10));
  EXPECT_EQ(searches().size(), 3u);
}

TEST_F(SearchTest, OnlyTheLatestSearchDecidesTheList) {
  // The first search is slow; the second is answered first.
  std::atomic<int> served{0};
  site.handle("tarvex_GET_ads", [&served](const FakeRequest&) {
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
  EXPECT_FALSE(waitUntil([&] { return screen->table_view->numberOfRows() != 2; }, 700));
  EXPECT_EQ(qobject_cast<CellAds*>(screen->table_view->cellForRow(0))->lbl_title->text(), "آگهی 200");
}

TEST_F(SearchTest, FailedSearchKeepsTheListAndSaysSo) {
  answerWith(1, 4);
  search("abc");
  ASSERT_TRUE(shows(4, 1));
  for (const char* bad : {"<html>bad gateway</html>", "{\"error\":0}"}) {
    SCOPED_TRACE(bad);
    Toast::clearShownTexts();
    site.reply("tarvex_GET_ads", bad);
    search("def");
    ASSERT_TRUE(toldOnce("خطایی رخ داده است"));
    EXPECT_TRUE(shows(4, 1));
  }
  // No reply at all.
  Toast::clearShownTexts();
  FakeReply broken;
  broken.status = 500;
  site.reply("tarvex_GET_ads", broken);
  search("ghi");
  ASSERT_TRUE(toldOnce("خطایی رخ داده است"));
  EXPECT_TRUE(shows(4, 1));
}

TEST_F(SearchTest, TappedResultOpensThePageAsAVisitorsAndComingBackKeepsTheList) {
  answerWith(1, 3);
  search("abc");
  ASSERT_TRUE(shows(3, 1));
  screen->table_view->tapRow(2);
  auto* page = qobject_cast<VCShowAD*>(nav->topViewController());
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(json::number(page->AD(), "ID"), 3);
  EXPECT_FALSE(page->myAD());
  nav->popViewController(false);
  flushDeletes();
  EXPECT_TRUE(shows(3, 1));
  EXPECT_EQ(searches().size(), 1u);
}

TEST_F(SearchTest, NewAdLeadsToTheCategoryChooserInItsNewAdUse) {
  // Nothing to open yet: the button does nothing.
  screen->nav_btn_send->trigger();
  EXPECT_EQ(nav->viewControllers().size(), 1);

  Storyboard::main().registerScreen("VCSelectCat", [] { return new ChooserScreen(); });
  for (const auto& open : std::vector<std::function<void()>>{[&] { screen->nav_btn_send->trigger(); },
                                                             [&] { screen->performSegue("goNewAD"); }}) {
    open();
    auto* chooser = dynamic_cast<ChooserScreen*>(nav->topViewController());
    ASSERT_NE(chooser, nullptr);
    EXPECT_EQ(chooser->property("callType").toInt(), 1);
    nav->popViewController(false);
    flushDeletes();
  }
}

}  // namespace
