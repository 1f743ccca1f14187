/*
 * Exercises navigation stacks, modal presentation, tab bars and the navigation bar's layout and
 * colours. LoggingScreen records each screen's lifecycle calls in one shared static log, which the
 * tests compare against expected sequences. Each test gets a fresh Window, and most show a
 * NavigationController as its root through showStack. Looks are checked by grabbing widgets to
 * images and testing their pixels. TearDown resets the shared BarButtonAppearance, which would
 * otherwise carry colours and fonts into later tests.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QLayout>
#include <QPointer>
#include <QToolButton>
#include <cmath>
#include <memory>

#include "FakeSite.h"
#include "Pictures.h"
#include "Screens.h"
#include "Wait.h"
#include "net/GetData.h"
#include "platform/BarButtonAppearance.h"
#include "platform/NavigationController.h"
#include "platform/TabBarController.h"
#include "platform/Window.h"

namespace {

class NavigationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The log is static and shared by every LoggingScreen, so it is emptied before each test to
    // keep earlier entries out of the comparisons.
    LoggingScreen::log().clear();
    window = std::make_unique<Window>();
  }
  void TearDown() override { BarButtonAppearance::shared().reset(); }

  // A navigation stack as the window's root, shown.
  NavigationController* showStack(LoggingScreen* root) {
    auto* nav = new NavigationController(root);
    // The stack becomes the window's root before show(), so showing the window is what first loads
    // and reveals the root screen.
    window->setRootViewController(nav);
    window->show();
    return nav;
  }

  std::unique_ptr<Window> window;
};

TEST_F(NavigationTest, PushAndPopTellTheScreenThatComesBackOnTop) {
  auto* a = new LoggingScreen("A");
  NavigationController* nav = showStack(a);
  // A first appearance runs in this order: load, then will appear, then did appear.
  EXPECT_EQ(LoggingScreen::log(), QStringList({"A:load", "A:will", "A:did"}));

  auto* b = new LoggingScreen("B");
  nav->pushViewController(b);
  auto* c = new LoggingScreen("C");
  nav->pushViewController(c);
  EXPECT_EQ(nav->viewControllers(), QList<ViewController*>({a, b, c}));
  EXPECT_EQ(window->visibleViewController(), c);
  EXPECT_EQ(c->navigationController(), nav);

  LoggingScreen::log().clear();
  // A QPointer turns null when its object is deleted, which lets the test observe the popped
  // screen's later destruction.
  QPointer<ViewController> gone = c;
  ASSERT_TRUE(nav->popViewController());
  EXPECT_EQ(nav->topViewController(), b);
  EXPECT_EQ(LoggingScreen::log(), QStringList({"B:will", "B:did"}));
  // The popped screen is destroyed once control returns to the event loop.
  EXPECT_TRUE(waitUntil([&] {
    // Deferred deletions are flushed inside the poll, because the pointer only clears once they
    // run.
    flushDeletes();
    return gone.isNull();
  }));

  LoggingScreen::log().clear();
  nav->pushViewController(new LoggingScreen("D"));
  // The stack is A, B, D here; popping to the root drops both B and D at once.
  nav->popToRootViewController();
  EXPECT_EQ(nav->viewControllers(), QList<ViewController*>({a}));
  // D was told "will" when it was pushed and A when it was uncovered; B is dropped without being
  // told.
  EXPECT_EQ(LoggingScreen::names("will"), QStringList({"D", "A"}));
  // A is not loaded again on returning to the top; only D, which was new, logged a load.
  EXPECT_EQ(LoggingScreen::names("load"), QStringList({"D"}));  // once per screen only
  // At the root there is nothing to pop, so the call fails and A stays.
  EXPECT_FALSE(nav->popViewController());
}

TEST_F(NavigationTest, BarShowsTopTitleBackButtonAndItemsInTheirColours) {
  auto* a = new LoggingScreen("A");
  NavigationController* nav = showStack(a);
  NavigationBar* bar = nav->navigationBar();
  EXPECT_EQ(bar->titleText(), "A");
  EXPECT_TRUE(bar->backButton()->isHidden());

  // These appearance settings are made before B is pushed, so B's bar buttons are built with them.
  BarButtonAppearance::shared().setColor(QColor("#123456"));
  QFont big;
  big.setPointSize(15);
  BarButtonAppearance::shared().setFont(big);
  bar->setBarTintColor(QColor("#ff0000"));
  QFont titleFont;
  titleFont.setPointSize(19);
  bar->setTitleTextAttributes(QColor("#00ff00"), titleFont);

  auto* b = new LoggingScreen("B");
  auto* save = new BarButtonItem("save", b);
  auto* own = new BarButtonItem("own", b);
  own->setTintColor(QColor("#abcdef"));
  int saved = 0;
  save->setOnTriggered([&] { ++saved; });
  b->navigationItem()->setRightBarButtonItems({save, own});
  nav->pushViewController(b);

  EXPECT_EQ(bar->titleText(), "B");
  EXPECT_FALSE(bar->backButton()->isHidden());
  EXPECT_EQ(bar->palette().color(QPalette::Window), QColor("#ff0000"));
  const QList<QToolButton*> buttons = bar->itemButtons();
  ASSERT_EQ(buttons.size(), 2);
  EXPECT_EQ(buttons[0]->text(), "save");
  EXPECT_EQ(buttons[0]->palette().color(QPalette::ButtonText), QColor("#123456"));
  EXPECT_EQ(buttons[0]->font().pointSize(), 15);
  // A tint set on the item itself overrides the shared appearance colour.
  EXPECT_EQ(buttons[1]->palette().color(QPalette::ButtonText), QColor("#abcdef"));  // its own colour wins
  buttons[0]->click();
  // The count is polled because the triggered handler may run only after the click returns.
  EXPECT_TRUE(waitUntil([&] { return saved == 1; }));

  b->setTitle("renamed");
  EXPECT_EQ(bar->titleText(), "renamed");
  b->navigationItem()->setHidesBackButton(true);
  // Hiding the back button through the top screen's item takes effect on the bar at once.
  EXPECT_TRUE(bar->backButton()->isHidden());
  b->navigationItem()->setHidesBackButton(false);

  // The back button pops B, and the bar then shows A's title again.
  bar->backButton()->click();
  EXPECT_EQ(nav->topViewController(), a);
  EXPECT_EQ(bar->titleText(), "A");
}

TEST_F(NavigationTest, ModalScreenCoversTheWindowAndItsDismissalUncoversTheScreenBelow) {
  auto* a = new LoggingScreen("A");
  NavigationController* nav = showStack(a);
  auto* b = new LoggingScreen("B");
  nav->pushViewController(b);
  LoggingScreen::log().clear();

  auto* modal = new LoggingScreen("M");
  b->presentViewController(modal);
  // Presenting logs only the modal's own lifecycle; B is not told it disappears.
  EXPECT_EQ(LoggingScreen::log(), QStringList({"M:load", "M:will", "M:did"}));
  EXPECT_EQ(window->visibleViewController(), modal);
  EXPECT_EQ(modal->presentingViewController(), b);
  // A modal screen covers the window's whole rect and is not part of any navigation stack.
  EXPECT_EQ(modal->geometry(), window->rect());
  EXPECT_EQ(modal->navigationController(), nullptr);

  // A stack presented modally: its screens reach their own navigation controller, and dismissing from
  // inside it closes the whole presented stack.
  LoggingScreen::log().clear();
  QPointer<ViewController> gone = modal;
  modal->dismissViewController();
  // Dismissing the modal tells B, which is uncovered again, that it will and did appear.
  EXPECT_EQ(LoggingScreen::log(), QStringList({"B:will", "B:did"}));
  EXPECT_EQ(window->visibleViewController(), b);
  EXPECT_TRUE(waitUntil([&] {
    flushDeletes();
    return gone.isNull();
  }));

  auto* inner = new LoggingScreen("I");
  auto* presentedStack = new NavigationController(inner);
  b->presentViewController(presentedStack);
  // Screens inside a presented stack find that stack as their navigation controller, not the one
  // beneath it.
  EXPECT_EQ(inner->navigationController(), presentedStack);
  EXPECT_EQ(window->visibleViewController(), inner);
  // A screen presented over the presented stack goes with it; only the screen uncovered at last appears.
  inner->presentViewController(new LoggingScreen("N"));
  LoggingScreen::log().clear();
  inner->dismissViewController();  // closes N
  EXPECT_EQ(LoggingScreen::names("will"), QStringList({"I"}));
  inner->presentViewController(new LoggingScreen("N2"));
  LoggingScreen::log().clear();
  b->dismissViewController();
  EXPECT_EQ(window->visibleViewController(), b);
  // Dismissing from B closes the whole presented stack together with N2 above it; only B is told
  // it appears.
  EXPECT_EQ(LoggingScreen::names("will"), QStringList({"B"}));
}

TEST_F(NavigationTest, TabsSwitchScreensAndKeepEachStack) {
  auto* home = new LoggingScreen("home");
  auto* profile = new LoggingScreen("profile");
  auto* homeNav = new NavigationController(home);
  auto* profileNav = new NavigationController(profile);
  homeNav->tabBarItem()->setTitle("Home");
  profileNav->tabBarItem()->setTitle("Profile");
  auto* tabs = new TabBarController();
  tabs->setViewControllers({homeNav, profileNav});
  window->setRootViewController(tabs);
  window->show();
  // Only the shown tab loads.
  EXPECT_EQ(LoggingScreen::names("load"), QStringList({"home"}));
  EXPECT_EQ(tabs->tabBar()->buttons().size(), 2);
  EXPECT_EQ(tabs->tabBar()->buttons()[1]->text(), "Profile");

  auto* ad = new LoggingScreen("ad");
  homeNav->pushViewController(ad);
  // A screen pushed inside a tab's stack reaches the tab bar controller through that stack.
  EXPECT_EQ(ad->tabBarController(), tabs);

  LoggingScreen::log().clear();
  tabs->tabBar()->buttons()[1]->click();
  EXPECT_EQ(tabs->selectedIndex(), 1);
  EXPECT_EQ(window->visibleViewController(), profile);
  // The profile tab's first selection loads it, then tells it that it will and did appear.
  EXPECT_EQ(LoggingScreen::log(), QStringList({"profile:load", "profile:will", "profile:did"}));

  LoggingScreen::log().clear();
  tabs->setSelectedIndex(0);
  // Returning to the first tab shows its stack as it was left, with ad still on top and not loaded
  // again.
  EXPECT_EQ(window->visibleViewController(), ad);  // the stack is as it was left
  EXPECT_EQ(LoggingScreen::log(), QStringList({"ad:will", "ad:did"}));
  EXPECT_EQ(homeNav->viewControllers().size(), 2);

  // An index outside the tabs is ignored, and the selection stays at 0.
  tabs->setSelectedIndex(7);  // out of range: nothing changes
  EXPECT_EQ(tabs->selectedIndex(), 0);
}

// The contrast ratio of two colours (1 to 21).
double contrast(const QColor& a, const QColor& b) {
  const auto luminance = [](const QColor& c) {
    // Maps a 0-to-1 channel to linear light: small values scale straight down, larger ones follow
    // a 2.4 power curve.
    const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
  };
  const double la = luminance(a) + 0.05;
  const double lb = luminance(b) + 0.05;
  // Each side has 0.05 added and the lighter is divided by the darker, so black on white gives
  // 1.05 / 0.05 = 21. White on #d32f2f works out to about 1.05 / 0.21, roughly 5.
  return std::max(la, lb) / std::min(la, lb);
}

TEST_F(NavigationTest, BarButtonsKeepTheirTextReadableUnderThePointerAndWhenPressed) {
  auto* a = new LoggingScreen("A");
  a->navigationItem()->setRightBarButtonItems({new BarButtonItem("ثبت آگهی", a)});
  NavigationController* nav = showStack(a);
  NavigationBar* bar = nav->navigationBar();
  bar->setBarTintColor(QColor("#d32f2f"));
  BarButtonAppearance::shared().setColor(Qt::white);
  QToolButton* button = bar->itemButtons().value(0);
  ASSERT_NE(button, nullptr);
  for (const char* state : {"normal", "hover", "pressed"}) {
    SCOPED_TRACE(state);
    // Sets hover by the under-mouse attribute and pressed by setDown, so each state is drawn
    // without moving a real pointer.
    button->setAttribute(Qt::WA_UnderMouse, std::string(state) != "normal");
    button->setDown(std::string(state) == "pressed");
    const QImage shot = bar->grab(button->geometry()).toImage();
    // The shot's dominant colour, which is the button's background, must stay at a contrast of at
    // least 3 with the white text in every state.
    EXPECT_GE(contrast(dominant(shot), Qt::white), 3.0);
  }
}

// Title pixels: the title is drawn in green on a red bar, the buttons in white.
bool titleColoured(const QColor& c) { return c.green() > c.red() + 60 && c.green() > c.blue() + 60; }

// A shortened text without its ellipsis, and without the joiner that keeps a Persian letter joined to it.
QString withoutEllipsis(QString text) {
  // The ellipsis is chopped first because the joiner, when there is one, sits just before it.
  if (text.endsWith(QChar(0x2026))) text.chop(1);
  if (text.endsWith(QChar(0x200d))) text.chop(1);
  return text;
}

int titlePixels(const QImage& image, const QRect& area) {
  int n = 0;
  // QRect's bottom() and right() are the last pixel rows and columns inside the rect, so the
  // bounds are inclusive.
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (titleColoured(image.pixelColor(x, y))) ++n;
  return n;
}

TEST_F(NavigationTest, TitleIsWholeWhenItFitsElseTheBackTitleGivesWayFirstThenTheTitleIsShortenedAtItsEnd) {
  const QString longTitle =
      "آپارتمان دو خوابه نوساز با پارکینگ و انباری در بهترین نقطه شهر، فوری و با قیمت مناسب برای خریدار";
  const QString longBack = "همه آگهی های دسته املاک و مستغلات در شهر تهران و حومه";
  struct Case {
    const char* name;
    QString below;  // the title of the screen below: the back button's
    QString title;
    int items;       // icon buttons at the trailing end
    bool backTitle;  // the back button keeps its title
    bool whole;      // the title shows whole
  };
  const Case cases[] = {
      {"both fit", "آگهی ها", "آگهی 42", 0, true, true},
      {"both fit beside buttons", "آگهی ها", "آگهی 42", 4, true, true},
      {"long back title", longBack, "فروش آپارتمان", 0, false, true},
      {"long title", "آگهی ها", longTitle, 0, false, false},
      {"long title beside buttons", "آگهی های من", longTitle, 4, false, false},
      {"long English title", "Favourites", "A flat with two bedrooms, parking and a store room, sold at once", 2, false,
       false},
  };
  // A plain black square serves as the icon for each icon-only button in the cases.
  QPixmap glyph(24, 24);
  glyph.fill(Qt::black);
  QFont titleFont;
  titleFont.setPointSize(17);
  for (const Qt::LayoutDirection direction : {Qt::RightToLeft, Qt::LeftToRight}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + (direction == Qt::RightToLeft ? ", right to left" : ", left to right"));
      // Each case gets a new window, so direction, widths and earlier pushes do not carry over
      // between cases.
      window = std::make_unique<Window>();
      window->setLayoutDirection(direction);
      BarButtonAppearance::shared().setColor(Qt::white);
      NavigationController* nav = showStack(new LoggingScreen(c.below));
      NavigationBar* bar = nav->navigationBar();
      bar->setBarTintColor(QColor("#d32f2f"));
      bar->setTitleTextAttributes(QColor("#00e000"), titleFont);
      auto* top = new LoggingScreen(c.title);
      QList<BarButtonItem*> items;
      for (int i = 0; i < c.items; ++i) items << new BarButtonItem(QIcon(glyph), top);
      top->navigationItem()->setRightBarButtonItems(items);
      nav->pushViewController(top, false);
      // The case outcomes rely on this bar width, so a different width makes them meaningless
      // rather than failed.
      ASSERT_EQ(bar->width(), 390);

      auto* title = bar->findChild<QLabel*>("navigationTitle");
      ASSERT_NE(title, nullptr);
      QToolButton* back = bar->backButton();
      // The back button keeps the screen-below title only when that title fits; otherwise its text
      // is empty.
      EXPECT_EQ(back->text(), c.backTitle ? c.below : QString());
      EXPECT_FALSE(back->icon().isNull());  // the chevron stays
      EXPECT_EQ(bar->titleText(), c.title);
      if (c.whole) {
        EXPECT_EQ(title->text(), c.title);
      } else {
        // Shortened at its end: its start stays, then the ellipsis.
        EXPECT_TRUE(title->text().endsWith(QChar(0x2026))) << title->text().toStdString();
        EXPECT_GT(title->text().size(), 10);
        // Once the ellipsis and joiner are removed, what remains must be a prefix of the full
        // title.
        EXPECT_TRUE(c.title.startsWith(withoutEllipsis(title->text()))) << title->text().toStdString();
      }
      // The shown text, shortened or whole, has to fit within the title label's width.
      EXPECT_LE(QFontMetrics(title->font()).horizontalAdvance(title->text()), title->width());
      if (c.whole && c.backTitle && c.items == 0) {
        // Centring is only checked when nothing crowds the title: it is whole, the back title fits
        // and there are no items.
        EXPECT_NEAR(title->geometry().center().x(), bar->width() / 2, 1);
      }

      // Every button whole inside the bar, and no title pixel on any of them.
      const QImage shot = bar->grab().toImage();
      QList<QToolButton*> buttons = bar->itemButtons();
      // The back button joins the item buttons, so it is held to the same rules as they are.
      buttons << back;
      QRect buttonsArea;
      for (QToolButton* b : buttons) {
        EXPECT_TRUE(bar->rect().contains(b->geometry()));
        EXPECT_GE(b->width(), b->sizeHint().width());
        EXPECT_FALSE(b->geometry().intersects(title->geometry()));
        // No green title pixel may appear inside any button's rect, so the title is never painted
        // under a button.
        EXPECT_EQ(titlePixels(shot, b->geometry()), 0);
      }
      // The title must still draw some pixels, so a zero count on the buttons cannot come from an
      // empty title.
      EXPECT_GT(titlePixels(shot, title->geometry()), 0);
    }
  }
}

TEST_F(NavigationTest, AWiderBarGivesTheBackButtonItsTitleAgain) {
  const QString longBack = "همه آگهی های دسته املاک و مستغلات در شهر تهران و حومه";
  NavigationController* nav = showStack(new LoggingScreen(longBack));
  nav->pushViewController(new LoggingScreen("فروش آپارتمان"), false);
  NavigationBar* bar = nav->navigationBar();
  EXPECT_TRUE(bar->backButton()->text().isEmpty());
  // Even without visible text, the back button's accessible name still carries the title of the
  // screen below.
  EXPECT_EQ(bar->backButton()->accessibleName(), longBack);
  window->resize(1000, 844);
  // Widening the window lays the bar out again, and the long back title now fits.
  EXPECT_EQ(bar->backButton()->text(), longBack);
  EXPECT_EQ(bar->findChild<QLabel*>("navigationTitle")->text(), "فروش آپارتمان");
}

TEST_F(NavigationTest, AnIconButtonTellsItsTitleAsTooltipAndAccessibleNameAndShowsTheIconInTheButtonColour) {
  auto* a = new LoggingScreen("A");
  QPixmap glyph(24, 24);
  glyph.fill(Qt::black);
  auto* remove = new BarButtonItem("حذف آگهی", a);
  remove->setIcon(QIcon(glyph));
  a->navigationItem()->setRightBarButtonItem(remove);
  BarButtonAppearance::shared().setColor(QColor("#fafafa"));
  NavigationController* nav = showStack(a);
  QToolButton* button = nav->navigationBar()->itemButtons().value(0);
  ASSERT_NE(button, nullptr);
  // An item with an icon shows the icon alone; its title moves to the tooltip and the accessible
  // name.
  EXPECT_EQ(button->toolButtonStyle(), Qt::ToolButtonIconOnly);
  EXPECT_EQ(button->toolTip(), "حذف آگهی");
  EXPECT_EQ(button->accessibleName(), "حذف آگهی");
  const QImage icon = button->icon().pixmap(button->iconSize()).toImage();
  // The black glyph is recoloured to the button colour, so its centre pixel reads exactly #fafafa.
  EXPECT_EQ(icon.pixelColor(icon.width() / 2, icon.height() / 2).rgb(), QColor("#fafafa").rgb());
}

TEST_F(NavigationTest, TabBarCanLeadWithItsLastTabInEitherDirectionAndTintsTheSelectedOne) {
  auto* tabs = new TabBarController();
  QList<ViewController*> screens;
  for (const char* name : {"profile", "search", "categories", "list"}) {
    auto* nav = new NavigationController(new LoggingScreen(name));
    nav->tabBarItem()->setTitle(name);
    QPixmap icon(32, 32);
    icon.fill(QColor(0x55, 0x55, 0x55));
    nav->tabBarItem()->setIcon(QIcon(icon));
    screens.append(nav);
  }
  tabs->setViewControllers(screens);
  // With this setting, the last tab leads at the reading start, which is the right edge in
  // right-to-left.
  tabs->tabBar()->setLastTabAtReadingStart(true);
  tabs->tabBar()->setBackgroundColor(Qt::white);
  tabs->tabBar()->setTintColor(QColor("#1e88e5"));
  tabs->tabBar()->setUnselectedItemTintColor(QColor("#9e9e9e"));
  tabs->setSelectedIndex(3);
  window->setRootViewController(tabs);
  window->show();
  const QList<QToolButton*> buttons = tabs->tabBar()->buttons();
  for (const Qt::LayoutDirection direction : {Qt::RightToLeft, Qt::LeftToRight}) {
    SCOPED_TRACE(direction == Qt::RightToLeft ? "right to left" : "left to right");
    tabs->tabBar()->setLayoutDirection(direction);
    // Activating the layout applies the new direction now, so button positions can be read
    // straight away.
    tabs->tabBar()->layout()->activate();
    // The list leads, then categories, search and profile, in reading order.
    for (int i = 0; i < 3; ++i) {
      const bool before =
          direction == Qt::RightToLeft ? buttons[i + 1]->x() > buttons[i]->x() : buttons[i + 1]->x() < buttons[i]->x();
      EXPECT_TRUE(before) << i;
    }
  }
  // The selected tab shows the tint in its icon and title, with no pressed panel behind it.
  QToolButton* selected = buttons[3];
  const QImage icon = selected->icon().pixmap(selected->iconSize()).toImage();
  // The grey tab icons are recoloured, to the tint on the selected tab and to the unselected tint
  // on the others.
  EXPECT_EQ(icon.pixelColor(icon.width() / 2, icon.height() / 2).rgb(), QColor("#1e88e5").rgb());
  const QImage other = buttons[0]->icon().pixmap(buttons[0]->iconSize()).toImage();
  EXPECT_EQ(other.pixelColor(other.width() / 2, other.height() / 2).rgb(), QColor("#9e9e9e").rgb());
  const QImage shot = tabs->tabBar()->grab(selected->geometry()).toImage();
  // The title, under the icon, is drawn in the tint: its strongest pixel is nearer to the tint than to the grey.
  QColor strongest = Qt::white;
  const auto distance = [](const QColor& a, const QColor& b) {
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
  };
  // Scans only the rows below the icon area, where the title is drawn.
  for (int y = 4 + selected->iconSize().height() + 2; y < shot.height(); ++y)
    for (int x = 0; x < shot.width(); ++x)
      if (distance(shot.pixelColor(x, y), Qt::white) > distance(strongest, Qt::white))
        strongest = shot.pixelColor(x, y);
  EXPECT_LT(distance(strongest, QColor("#1e88e5")), distance(strongest, QColor("#9e9e9e")));
  // The area stays mostly white, so no pressed panel is drawn behind the selected tab.
  EXPECT_EQ(dominant(shot).rgb(), QColor(Qt::white).rgb());
}

// A screen that asks the site for something when it loads.
class AskingScreen : public LoggingScreen, public GetDataDelegate {
 public:
  explicit AskingScreen(QString url) : LoggingScreen("asking"), url_(std::move(url)) {}
  void viewDidLoad() override {
    // The request starts in viewDidLoad, so pushing the screen is what sends it.
    gd = GetData::create();
    gd->setGdata_delegate(this);
    gd->get(url_);
  }
  void onCompleteData(const QByteArray&, const QString&) override { ++replies(); }
  void onError(int) override { ++replies(); }
  // A function-local static counter shared by every AskingScreen; the test sets it to 0 before
  // use.
  static int& replies() {
    static int n = 0;
    return n;
  }
  std::shared_ptr<GetData> gd;

 private:
  QString url_;
};

TEST_F(NavigationTest, PoppingAScreenWithAPendingRequestDropsTheLateReply) {
  FakeSite site;
  std::atomic<bool> answered{false};
  site.handle("tarvex_slow", [&](const FakeRequest&) {
    FakeReply r;
    r.body = "[]";
    // The reply is held back so the screen can be popped and deleted before it arrives.
    r.delayMs = 300;
    answered = true;
    return r;
  });
  AskingScreen::replies() = 0;
  NavigationController* nav = showStack(new LoggingScreen("A"));
  auto* asking = new AskingScreen(site.url() + "/?tarvex_slow");
  QPointer<ViewController> gone = asking;
  nav->pushViewController(asking);
  // The pop waits until the site has seen the request, so there really is a reply in flight.
  ASSERT_TRUE(site.waitForRequests(1));
  nav->popViewController();
  ASSERT_TRUE(waitUntil([&] {
    flushDeletes();
    return gone.isNull();
  }));
  ASSERT_TRUE(waitUntil([&] { return answered.load(); }));
  // The spin lasts longer than the reply's delay, giving the late reply time to reach the
  // application.
  spin(600);  // the reply arrives for a screen that is gone
  // The reply arrived after the screen was gone, and neither callback counted it.
  EXPECT_EQ(AskingScreen::replies(), 0);
}

}  // namespace

namespace {
// The side the chevron's tip lies on: the column of its stroke in the middle row against the columns at the top.
bool chevronPointsLeft(const QImage& shot, QColor stroke) {
  // The stroke's extent: its tip is the column nearest one side in its middle row, its ends the farthest.
  int top = shot.height(), bottom = -1;
  // Collects each pixel within 40 lightness of the stroke, together with the stroke's top and
  // bottom rows.
  QList<QPoint> points;
  for (int y = 0; y < shot.height(); ++y)
    for (int x = 0; x < shot.width(); ++x)
      if (qAbs(shot.pixelColor(x, y).lightness() - stroke.lightness()) < 40) {
        points << QPoint(x, y);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
  EXPECT_FALSE(points.isEmpty());
  const int middle = (top + bottom) / 2;
  int middleX = 0, middleN = 0, endsX = 0, endsN = 0;
  for (const QPoint& p : points) {
    // The middle takes rows within one of the midpoint; the ends take rows within one of the top
    // or bottom.
    if (qAbs(p.y() - middle) <= 1) middleX += p.x(), ++middleN;
    if (p.y() <= top + 1 || p.y() >= bottom - 1) endsX += p.x(), ++endsN;
  }
  // Without points in either group there is nothing to compare, and this also avoids dividing by
  // zero.
  if (!middleN || !endsN) return false;
  // The tip lies left when the middle's mean column is smaller than the ends' mean, as in a "<"
  // whose tip is at 2 and ends at 10.
  return middleX / middleN < endsX / endsN;
}
}  // namespace

TEST_F(NavigationTest, TheBackChevronPointsBackInTheReadingDirection) {
  for (const Qt::LayoutDirection direction : {Qt::RightToLeft, Qt::LeftToRight}) {
    SCOPED_TRACE(direction == Qt::RightToLeft ? "right to left" : "left to right");
    window = std::make_unique<Window>();
    window->setLayoutDirection(direction);
    BarButtonAppearance::shared().setColor(Qt::white);
    // A screen below without a title: the back button shows the chevron alone.
    NavigationController* nav = showStack(new LoggingScreen(""));
    nav->navigationBar()->setBarTintColor(QColor("#1e88e5"));
    nav->pushViewController(new LoggingScreen("B"));
    QToolButton* back = nav->navigationBar()->backButton();
    // The grab waits until the back button is shown, since before that there is nothing to
    // capture.
    ASSERT_TRUE(waitUntil([&] { return back->isVisible(); }));
    // The button's geometry is in its parent's coordinates, so it is mapped into window
    // coordinates before grabbing the window.
    const QImage shot = window->grab(back->geometry().translated(back->parentWidget()->mapTo(window.get(), QPoint()))).toImage();
    // The back button should point toward where reading starts: left in left-to-right, right in
    // right-to-left.
    EXPECT_EQ(chevronPointsLeft(shot, Qt::white), direction == Qt::LeftToRight);
  }
}
