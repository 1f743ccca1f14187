/*
 * Checks the navigation bar of an ad page with a long Persian title: the owner's four buttons in
 * both layout directions, and an ad reached from favourites together with its gallery.
 * expectTidyBar asserts how a 390-pixel bar lays out its title and buttons, and tapItem taps
 * through the bar's own hit testing, so a button covered by another widget fails. SetUp gives the
 * edit and upgrade screens their own classes so each tap is recognised by the type then on top.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QToolButton>

#include "AppFixture.h"
#include "Input.h"
#include "SiteDocs.h"
#include "Wait.h"
#include "browse/BrowseScreens.h"
#include "browse/FavStore.h"
#include "browse/VCPicGallery.h"
#include "browse/VCShowAD.h"
#include "i18n/m_ml_Setting.h"
#include "platform/ConfirmationDialog.h"
#include "platform/NavigationController.h"
#include "platform/Storyboard.h"
#include "platform/TableView.h"
#include "platform/Window.h"

namespace {

// Too long to fit beside the buttons, so the bar must shorten it.
const QString kLongTitle = "آپارتمان دو خوابه نوساز با پارکینگ و انباری در بهترین نقطه شهر، فوری و با قیمت مناسب";

// Stands in for the screens the owner's buttons open, which live in other folders.
class EditScreen : public ViewController {};
class UpgradeScreen : public ViewController {};

// The bar as a phone shows it: every button whole, inside the bar, clear of the others and of the title, and the
// title the whole one or its start shortened with an ellipsis, drawn in full inside its place.
void expectTidyBar(NavigationBar* bar, const QString& title) {
  ASSERT_EQ(bar->width(), 390);
  auto* label = bar->findChild<QLabel*>("navigationTitle");
  ASSERT_NE(label, nullptr);
  const QString shown = label->text();
  // At least 8 characters, so a title squeezed to almost nothing fails.
  EXPECT_GE(shown.size(), 8) << shown.toStdString();
  // Without the ellipsis, and the joiner that keeps a Persian letter joined to it.
  QString start = shown;
  if (start.endsWith(QChar(0x2026))) start.chop(1);
  if (start.endsWith(QChar(0x200d))) start.chop(1);
  // What is left after chopping must be the title's start: only its end may be cut.
  EXPECT_TRUE(title.startsWith(start)) << shown.toStdString();
  // The shown text, ellipsis included, fits the label's width.
  EXPECT_LE(QFontMetrics(label->font()).horizontalAdvance(shown), label->width());
  QList<QToolButton*> buttons = bar->itemButtons();
  // The back button is checked only while visible.
  if (!bar->backButton()->isHidden()) buttons << bar->backButton();
  for (QToolButton* b : buttons) {
    EXPECT_TRUE(bar->rect().contains(b->geometry())) << b->accessibleName().toStdString();
    EXPECT_GE(b->width(), b->sizeHint().width()) << b->accessibleName().toStdString();
    EXPECT_FALSE(b->geometry().intersects(label->geometry())) << b->accessibleName().toStdString();
    for (QToolButton* other : buttons) {
      if (other != b) {
        // Each pair is checked from both sides; any overlap fails.
        EXPECT_FALSE(b->geometry().intersects(other->geometry()));
      }
    }
  }
}

class AdPageBarTest : public AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    registerBrowseScreens(Storyboard::main());
    Storyboard::main().registerScreen("VCNew_EditAD", [] { return new EditScreen(); });
    Storyboard::main().registerScreen("VCUpgrade", [] { return new UpgradeScreen(); });
    Storyboard::main().registerSegue("VCShowAD", "goEdit", "VCNew_EditAD", SegueKind::Push);
    Storyboard::main().registerSegue("VCShowAD", "goUpgrade", "VCUpgrade", SegueKind::Push);
    sitedocs::storeSettings(sitedocs::settings());
  }

  static Json longAd() {
    Json ad = sitedocs::ad(5);
    ad["post_title"] = ss(kLongTitle);
    ad["images"] = {"http://127.0.0.1:1/a.png"};
    return ad;
  }
  NavigationBar* bar() const { return nav->navigationBar(); }
  // Taps the bar button at the index where a finger would: on whatever the bar shows at its centre.
  void tapItem(int index) {
    QToolButton* button = bar()->itemButtons().value(index);
    ASSERT_NE(button, nullptr);
    // The widget at the button's centre must be the button itself; a title or another button drawn
    // over it fails here.
    QWidget* under = bar()->childAt(button->geometry().center());
    ASSERT_EQ(under, button);
    tapAt(under, QPointF(button->width() / 2.0, button->height() / 2.0));
  }

  NavigationController* nav = nullptr;
};

TEST_F(AdPageBarTest, OwnersButtonsStayWholeBesideALongTitleAndEachAnswersATapInBothDirections) {
  for (const bool rtl : {true, false}) {
    SCOPED_TRACE(rtl ? "right to left" : "left to right");
    // Language and direction are set and applied before this pass builds its screens.
    m_ml_Setting().setLang(rtl ? "fa" : "en", rtl ? 1 : 2, rtl ? "rtl" : "ltr");
    Window::applyLayoutDirection();
    // So that requests()[0] below is this pass's sold request.
    site.clearRequests();
    auto* below = new ViewController();
    below->setTitle("آگهی های من");
    nav = showInNavigation(below);
    auto* page = new VCShowAD();
    page->setStoryboardIdentifier("VCShowAD");
    page->setAD(longAd());
    page->setMyAD(true);
    nav->pushViewController(page, false);
    ASSERT_EQ(bar()->isRightToLeft(), rtl);

    QStringList names;
    for (QToolButton* b : bar()->itemButtons()) names << b->accessibleName();
    // The same order in both directions; tapItem's indexes below rely on it.
    EXPECT_EQ(names, QStringList({"حذف آگهی", "فروخته شد", "ویرایش", "ارتقای آگهی"}));
    for (QToolButton* b : bar()->itemButtons()) EXPECT_EQ(b->toolTip(), b->accessibleName());
    expectTidyBar(bar(), kLongTitle);

    tapItem(0);
    ASSERT_TRUE(waitUntil([] { return ConfirmationDialog::visibleDialogs().size() == 1; }));
    // Closed without deleting, so the page stays for the next taps.
    ConfirmationDialog::visibleDialogs()[0]->tapClose();
    tapItem(1);
    ASSERT_TRUE(site.waitForRequests(1));
    EXPECT_EQ(site.requests()[0].key, "tarvex_SET_sold");
    tapItem(2);
    ASSERT_TRUE(waitUntil([&] { return dynamic_cast<EditScreen*>(nav->topViewController()) != nullptr; }));
    // Back to the page, so the upgrade tap reaches its bar again.
    nav->popViewController(false);
    tapItem(3);
    ASSERT_TRUE(waitUntil([&] { return dynamic_cast<UpgradeScreen*>(nav->topViewController()) != nullptr; }));
  }
}

TEST_F(AdPageBarTest, AnAdOpenedFromFavouritesAndItsGalleryShowTheStartOfTheirLongTitle) {
  // One stored favourite gives the list one row, whose tap opens the ad page.
  FavStore().add(longAd());
  ViewController* favs = Storyboard::main().instantiateViewControllerWithIdentifier("VCFavAds");
  nav = showInNavigation(favs);
  auto* table = favs->findChild<TableView*>("tableview");
  ASSERT_TRUE(waitUntil([&] { return table->numberOfRows() == 1; }));
  table->tapRow(0);
  auto* page = dynamic_cast<VCShowAD*>(nav->topViewController());
  ASSERT_NE(page, nullptr);
  expectTidyBar(bar(), kLongTitle);

  // The gallery is checked to keep the same long title, tidied the same way.
  page->slideshow->delegate()->slideShowDidClick(page->slideshow);
  ASSERT_NE(dynamic_cast<VCPicGallery*>(nav->topViewController()), nullptr);
  expectTidyBar(bar(), kLongTitle);
}

}  // namespace
