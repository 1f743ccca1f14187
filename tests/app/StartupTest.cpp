// The start-up road end to end against the fake site: splash, stored documents, chooser, main tab bar.
#include <gtest/gtest.h>

#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QToolButton>
#include <atomic>
#include <chrono>
#include <mutex>

#include "AppFixture.h"
#include "FakeSite.h"
#include "LogCapture.h"
#include "Pictures.h"
#include "SiteDocs.h"
#include "Wait.h"
#include "app/MainStoryboard.h"
#include "app/VCSplash.h"
#include "core/AppSetting.h"
#include "core/PrefSetting.h"
#include "i18n/m_ml_Dic.h"
#include "i18n/m_ml_Setting.h"
#include "i18n/m_ml_VCChoseLang.h"
#include "platform/BusyIndicator.h"
#include "platform/Config.h"
#include "platform/Files.h"
#include "platform/Storyboard.h"
#include "platform/TabBarController.h"
#include "platform/TableView.h"
#include "platform/UserDefaults.h"
#include "platform/Window.h"

namespace {

const sitedocs::Language kFa = sitedocs::persian();
const sitedocs::Language kEn = sitedocs::english();
const sitedocs::Language kDeHidden{"3", "de", "Deutsch", "ltr", "hide"};

std::string langList(const std::vector<sitedocs::Language>& langs) { return sitedocs::languages(langs).dump(); }

// Tab titles with their English words (language 2), written in code.
std::string wordList() {
  std::vector<sitedocs::Word> words;
  const std::pair<const char*, const char*> pairs[] = {
      {"پروفایل", "Profile"}, {"جستجو", "Search"}, {"دسته بندی ها", "Categories"}, {"آگهی ها", "Ads"}};
  int id = 10;
  for (const auto& [fa, en] : pairs) {
    words.push_back({id, 234415, fa});
    words.push_back({id++, 2, en});
  }
  return sitedocs::words(words).dump();
}

// When the site received each request of one kind; the handlers run on the site's thread.
class Arrivals {
 public:
  int record() {
    std::lock_guard<std::mutex> lock(mutex_);
    times_.push_back(std::chrono::steady_clock::now());
    return int(times_.size());
  }
  // The pauses between arrivals in turn, in milliseconds.
  std::vector<double> gapsMs() const {
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<double> gaps;
    for (size_t i = 1; i < times_.size(); ++i)
      gaps.push_back(std::chrono::duration<double, std::milli>(times_[i] - times_[i - 1]).count());
    return gaps;
  }

 private:
  mutable std::mutex mutex_;
  std::vector<std::chrono::steady_clock::time_point> times_;
};

// Each try came no sooner than its pause (a timer may fire a little early).
void expectPausesAtLeast(const std::vector<double>& gapsMs, const std::vector<int>& pausesMs) {
  ASSERT_EQ(gapsMs.size(), pausesMs.size());
  for (size_t i = 0; i < gapsMs.size(); ++i) EXPECT_GE(gapsMs[i], 0.9 * pausesMs[i]) << "pause " << i + 1;
}

class StartupTest : public AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    MainStoryboard::registerScreens();
    site.reply("tarvex_setting", settingsDoc());
    site.reply("tarvex_get_word", wordList());
    site.reply("tarvex_get_lang", langList({kFa, kEn, kDeHidden}));
    site.reply("/api/newav", R"({"av":{"install_id":"77"}})");
    site.reply("/images/splash.png", picture(Qt::darkCyan));
  }
  void TearDown() override {
    VCSplash::setRetryPauses({});
    AppFixture::TearDown();
  }
  std::string settingsDoc() const {
    return Json{{"app_setting", {{"str_imgsplash", ss(site.url() + "/images/splash.png")}, {"clr_act_bg", "1E88E5"}}},
                {"cp_options", {{"curr_symbol", "تومان"}}}}
        .dump();
  }

  // A start of the application: a new window with a fresh splash at its root; a later start reads the stored
  // preferences again, as a new process would.
  VCSplash* start() {
    window.reset();
    flushDeletes();
    UserDefaults::reloadStandard();
    window = std::make_unique<Window>();
    auto* splash = new VCSplash();
    window->setRootViewController(splash);
    window->show();
    return splash;
  }

  TabBarController* tabBar() const { return qobject_cast<TabBarController*>(window->rootViewController()); }
  m_ml_VCChoseLang* chooser() const { return qobject_cast<m_ml_VCChoseLang*>(window->visibleViewController()); }
  // The splash has left: the main tab bar is the root, or the chooser is shown.
  bool left() const { return tabBar() || chooser(); }

  static QStringList tabTitles(TabBarController* tabs) {
    QStringList titles;
    for (QToolButton* b : tabs->tabBar()->buttons()) titles << b->text();
    return titles;
  }
};

TEST_F(StartupTest, AsksSettingsWordsLanguagesInTurnAndReportsUsage) {
  start();
  ASSERT_TRUE(waitUntil([&] { return left() && site.count("/api/newav") == 1; }));
  std::vector<std::string> order;
  for (const FakeRequest& r : site.requests())
    if (r.key != "/api/newav" && r.key != "/images/splash.png") order.push_back(r.key);
  EXPECT_EQ(order, (std::vector<std::string>{"tarvex_setting", "tarvex_get_word", "tarvex_get_lang"}));
  EXPECT_EQ(PrefSetting().ReadKey("setting"), qs(settingsDoc()));
  EXPECT_EQ(m_ml_Setting().getLangList().size(), 2);
  ASSERT_TRUE(waitUntil([] { return UserDefaults::standard().find("install_id") != nullptr; }));
}

TEST_F(StartupTest, OneLanguageSiteGoesToTheTabBarAtEveryStartWithThatLanguage) {
  site.reply("tarvex_get_lang", langList({kEn, kDeHidden}));
  for (int run = 0; run < 2; ++run) {
    LogCapture log;
    start();
    ASSERT_TRUE(waitUntil([&] { return left(); })) << run;
    ASSERT_TRUE(tabBar()) << run;
    // Start-up measurements stop at this line.
    ASSERT_TRUE(waitUntil([&] { return log.lines("tarvex.app").contains("Start: the main tab bar is on screen"); }));
    EXPECT_EQ(chooser(), nullptr);
    EXPECT_EQ(tabBar()->selectedIndex(), MainStoryboard::kMainListTab);
    EXPECT_EQ(m_ml_Setting().getSelectedLangSlug(), "en");
    EXPECT_EQ(m_ml_Setting().getSelectedLangID(), 2);
    EXPECT_FALSE(m_ml_Setting::isRTL());
    // Already on the first start the interface reads in that language's direction.
    EXPECT_EQ(QApplication::layoutDirection(), Qt::LeftToRight) << run;
    EXPECT_EQ(tabBar()->layoutDirection(), Qt::LeftToRight) << run;
  }
}

TEST_F(StartupTest, SeveralLanguagesOpenTheChooserOnTheFirstStartOnly) {
  start();
  ASSERT_TRUE(waitUntil([&] { return left(); }));
  ASSERT_TRUE(chooser());
  EXPECT_EQ(chooser()->tablV->numberOfRows(), 2);
  EXPECT_EQ(PrefSetting().ReadKey("FIRST_TIME"), "NO");

  // Quit without choosing: the next start goes to the tab bar, still Persian.
  start();
  ASSERT_TRUE(waitUntil([&] { return left(); }));
  EXPECT_TRUE(tabBar());
  EXPECT_EQ(chooser(), nullptr);
  EXPECT_EQ(m_ml_Setting().getSelectedLangSlug(), "fa");
  EXPECT_EQ(QApplication::layoutDirection(), Qt::RightToLeft);
}

TEST_F(StartupTest, NoShownLanguageOpensAnEmptyChooserOnTheFirstStart) {
  site.reply("tarvex_get_lang", langList({kDeHidden}));
  start();
  ASSERT_TRUE(waitUntil([&] { return left(); }));
  ASSERT_TRUE(chooser());
  EXPECT_EQ(chooser()->tablV->numberOfRows(), 0);
}

TEST_F(StartupTest, SecondStartShowsTheSplashPictureOfTheFirstStartsSettings) {
  VCSplash* splash = start();
  ASSERT_TRUE(splash->img_splash->pixmap().size() == QSize(200, 150));  // placeholder.png
  ASSERT_TRUE(waitUntil([&] { return left(); }));

  site.noReply("tarvex_setting");  // the splash stays up
  splash = start();
  ASSERT_TRUE(waitUntil([&] { return splash->img_splash->pixmap().size() == QSize(40, 30); }));
}

TEST_F(StartupTest, ChoosingEnglishGivesALeftToRightTabBarTranslatedFromTheWordList) {
  QPointer<VCSplash> splash = start();
  ASSERT_TRUE(waitUntil([&] { return chooser() != nullptr; }));
  QPointer<m_ml_VCChoseLang> shown = chooser();
  shown->tablV->tapRow(1);
  ASSERT_TRUE(waitUntil([&] { return tabBar() != nullptr; }));
  flushDeletes();

  EXPECT_TRUE(splash.isNull());
  EXPECT_TRUE(shown.isNull());
  EXPECT_EQ(m_ml_Setting().getSelectedLangSlug(), "en");
  EXPECT_EQ(QApplication::layoutDirection(), Qt::LeftToRight);
  EXPECT_EQ(tabBar()->layoutDirection(), Qt::LeftToRight);
  EXPECT_EQ(tabBar()->selectedIndex(), MainStoryboard::kMainListTab);
  // Tabs whose screens are not built in the application yet show their stand-ins; a built screen translates its own
  // titles when it loads.
  const QStringList titles = tabTitles(tabBar());
  const QStringList expected = {"Profile", "Search", "Categories", "Ads"};
  for (int i = 0; i < 4; ++i) {
    const QString id = QStringList{"VCProfile", "VCSearch", "VCCat", "VCAdsList"}[i];
    if (!Storyboard::main().hasScreen(id)) {
      EXPECT_EQ(titles.value(i), expected[i]) << i;
    }
  }
}

TEST_F(StartupTest, ALaterStartStoresChangedSettingsAndKeepsEqualOnes) {
  start();
  ASSERT_TRUE(waitUntil([&] { return left(); }));
  // The same document again, then one that differs in a single letter, then one with its bytes in another order.
  const std::string changed = Json{{"app_setting", {{"clr_act_bg", "1E88E6"}}}}.dump();
  const std::string reordered = R"({ "app_setting" : {"clr_act_bg":"1E88E6"} })";
  for (const std::string& doc : {settingsDoc(), changed, reordered}) {
    site.reply("tarvex_setting", doc);
    start();
    ASSERT_TRUE(waitUntil([&] { return left(); })) << doc;
    EXPECT_EQ(PrefSetting().ReadKey("setting"), qs(doc));
    EXPECT_EQ(AppSetting().getValue("clr_act_bg"), Json(doc == settingsDoc() ? "1E88E5" : "1E88E6"));
  }
}

TEST_F(StartupTest, AReplyThatIsNotTheDocumentAskedForKeepsWhatWasStored) {
  start();
  ASSERT_TRUE(waitUntil([&] { return left(); }));
  const QString settings = PrefSetting().ReadKey("setting");
  const QString langs = PrefSetting().ReadKey("lang-list");

  const std::pair<std::string, int> bad[] = {
      {"<html><body>Internal error</body></html>", 500}, {"", 200}, {"[1,2]", 200}, {R"({"error":1})", 200}};
  for (const auto& [body, status] : bad) {
    FakeReply reply;
    reply.body = body;
    reply.status = status;
    site.reply("tarvex_setting", reply);
    site.reply("tarvex_get_lang", reply);
    start();
    ASSERT_TRUE(waitUntil([&] { return left(); })) << reply.body;
    EXPECT_EQ(PrefSetting().ReadKey("setting"), settings) << reply.body;
    EXPECT_EQ(PrefSetting().ReadKey("lang-list"), langs) << reply.body;
  }
  // The sequence went on to the word and language lists every time.
  EXPECT_EQ(site.count("tarvex_get_lang"), 5u);
}

TEST_F(StartupTest, TheRetryPausesGrowToFifteenSeconds) {
  const std::pair<int, int> pauses[] = {{1, 2000}, {2, 4000}, {3, 8000}, {4, 15000}, {9, 15000}};
  for (const auto& [failures, ms] : pauses) EXPECT_EQ(VCSplash::retryPauseMs(failures), ms) << failures;
}

TEST_F(StartupTest, ARequestThatFailsIsAskedAgainUntilTheSiteAnswersAndStoresNothingMeanwhile) {
  start();
  ASSERT_TRUE(waitUntil([&] { return left(); }));
  const QString settings = PrefSetting().ReadKey("setting");
  const QStringList langs = {PrefSetting().ReadKey("lang-list"), PrefSetting().ReadKey("selected_lang_slug")};

  // The next start meets a site whose settings break off twice and whose word list breaks off once; what it then
  // answers differs from what was stored.
  const std::string changed = Json{{"app_setting", {{"clr_act_bg", "43A047"}}}}.dump();
  Arrivals settingTries, wordTries;
  site.handle("tarvex_setting", [&settingTries, changed](const FakeRequest&) {
    FakeReply reply;
    reply.body = changed;
    reply.cutShort = settingTries.record() <= 2;
    return reply;
  });
  site.handle("tarvex_get_word", [&wordTries](const FakeRequest&) {
    FakeReply reply;
    reply.body = wordList();
    reply.cutShort = wordTries.record() <= 1;
    return reply;
  });
  site.clearRequests();
  const std::vector<int> pauses = {20, 400};
  VCSplash::setRetryPauses(pauses);
  QPointer<VCSplash> splash = start();
  ASSERT_TRUE(waitUntil([&] { return !splash->lbl_error->isHidden(); }));
  EXPECT_EQ(splash->lbl_error->text(), "خطایی رخ داده است");
  EXPECT_TRUE(splash->loading->isAnimating());
  EXPECT_EQ(PrefSetting().ReadKey("setting"), settings);

  ASSERT_TRUE(waitUntil([&] { return left(); }));
  // The pause grew with the second failure in a row; the settings reply ended the row, so the word list's failure
  // waited the first pause again.
  expectPausesAtLeast(settingTries.gapsMs(), pauses);
  expectPausesAtLeast(wordTries.gapsMs(), {pauses[0]});
  EXPECT_EQ(site.count("tarvex_get_lang"), 1u);
  EXPECT_EQ(PrefSetting().ReadKey("setting"), qs(changed));
  EXPECT_EQ(QStringList({PrefSetting().ReadKey("lang-list"), PrefSetting().ReadKey("selected_lang_slug")}), langs);
}

TEST_F(StartupTest, AFirstStartAsksAgainUntilTheSettingsReplyIsASettingsDocument) {
  // An error page, a document whose settings are null, one without them, then the settings.
  const std::pair<std::string, int> unusable[] = {
      {"<html><body>Bad gateway</body></html>", 502}, {R"({"app_setting":null})", 200}, {R"({"error":1})", 200}};
  Arrivals tries;
  const std::string settings = settingsDoc();
  site.handle("tarvex_setting", [&](const FakeRequest&) {
    const size_t n = size_t(tries.record());
    FakeReply reply;
    if (n <= std::size(unusable)) {
      std::tie(reply.body, reply.status) = unusable[n - 1];
    } else {
      reply.body = settings;
    }
    return reply;
  });
  const std::vector<int> pauses = {20, 150, 400};
  VCSplash::setRetryPauses(pauses);
  QPointer<VCSplash> splash = start();
  ASSERT_TRUE(waitUntil([&] { return !splash->lbl_error->isHidden(); }));
  EXPECT_EQ(splash->lbl_error->text(), "خطایی رخ داده است");
  EXPECT_TRUE(splash->loading->isAnimating());
  EXPECT_EQ(PrefSetting().ReadKey("setting"), "N/A");
  EXPECT_EQ(site.count("tarvex_get_word"), 0u);

  ASSERT_TRUE(waitUntil([&] { return left(); }));
  expectPausesAtLeast(tries.gapsMs(), pauses);
  EXPECT_EQ(PrefSetting().ReadKey("setting"), qs(settings));
  EXPECT_EQ(AppSetting().getValue("clr_act_bg"), Json("1E88E5"));
  EXPECT_EQ(site.count("tarvex_get_word"), 1u);
}

TEST_F(StartupTest, NoReplyKeepsTheBusySplash) {
  for (bool closedPort : {false, true}) {
    if (closedPort)
      Config::setSiteUrl(closedSiteUrl());
    else
      site.noReply("tarvex_setting");
    QPointer<VCSplash> splash = start();
    if (!closedPort) {
      ASSERT_TRUE(waitUntil([&] { return site.count("tarvex_setting") == 1; }));
    }
    // The splash stays, however long a local reply would take.
    EXPECT_FALSE(waitUntil([&] { return splash.isNull() || left() || !splash->loading->isAnimating(); }, 500));
    ASSERT_FALSE(splash.isNull()) << closedPort;
    EXPECT_EQ(window->rootViewController(), splash.data());
    EXPECT_EQ(window->visibleViewController(), splash.data());
    EXPECT_TRUE(splash->loading->isAnimating());
    EXPECT_EQ(site.count("tarvex_get_word"), 0u);
    // A refused connection is a failure, told at once; a request still waiting is not.
    if (closedPort)
      EXPECT_TRUE(waitUntil([&] { return !splash->lbl_error->isHidden(); }));
    else
      EXPECT_TRUE(splash->lbl_error->isHidden());
    window.reset();  // the user closes the window while the request waits
    flushDeletes();
  }
}

}  // namespace
