/*
 * Tests the ad row cell and the relative-date formatter it uses. Most tests build a CellAds
 * directly, call fill with an ad from the ad() builder, a row number and CellAdsOptions, and then
 * read its labels and picture. Other tests draw the cell at a list-row size and scan the drawn
 * pixels to check where the text, the sold mark and the picture fall in each layout direction. The
 * language and the stored direction are set before a cell is built, because the cell takes its
 * layout from them at construction. One test opens four list screens from the storyboard to check
 * that they all phrase the time the same way.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <functional>
#include <utility>

#include "AppFixture.h"
#include "Pictures.h"
#include "SiteDocs.h"
#include "Wait.h"
#include "browse/BrowseScreens.h"
#include "browse/CellAds.h"
#include "browse/FavStore.h"
#include "browse/VCCatADList.h"
#include "browse/VCSearch.h"
#include "core/UserRecord.h"
#include "i18n/m_ml_Dic.h"
#include "i18n/m_ml_Setting.h"
#include "platform/ImageLoader.h"
#include "platform/RelativeDateFormatter.h"
#include "platform/Storyboard.h"
#include "platform/UserDefaults.h"

namespace {

// Options that differ from the defaults only in where the sold mark is read from.
CellAdsOptions soldFrom(CellAdsOptions::SoldSource source) {
  CellAdsOptions o;
  o.soldSource = source;
  return o;
}
// Options that differ from the defaults only by turning on the status label, which only the list
// of the user's own ads uses.
CellAdsOptions withStatus() {
  CellAdsOptions o;
  o.showStatus = true;
  return o;
}

class CellAdsTest : public AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    sitedocs::storeSettings(sitedocs::settings());
  }

  // An ad as the site sends it, with the given members replaced or, for nullopt, removed.
  static Json ad(const Json& changes = Json::object()) {
    Json a = {{"ID", 7},
              {"post_title", "آپارتمان نوساز"},
              {"post_date", sitedocs::postDate(QDateTime::currentDateTime().addDays(-3))},
              {"images", nullptr},
              {"sticky", 0},
              {"sold", 0},
              {"post_status", "publish"},
              {"post_meta", {{"cp_price", {"1500"}}, {"cp_ad_sold", {"no"}}}}};
    for (auto it = changes.begin(); it != changes.end(); ++it) {
      // A change whose value is the string "<missing>" removes the member entirely, so tests can
      // cover an absent member as well as a wrong one.
      if (it.value().is_string() && it.value() == "<missing>")
        a.erase(it.key());
      else
        a[it.key()] = it.value();
    }
    return a;
  }

  static bool shown(const QLabel* label) { return !label->isHidden(); }
  static bool showsNoPic(const CellAds& cell) {
    // Compares the pixels of the shown picture with the named no-pic image, since the two pixmaps
    // are separate objects.
    return cell.img->pixmap().toImage() == ImageLoader::namedImage("no-pic").toImage();
  }
};

TEST_F(CellAdsTest, PictureIsTheFirstOfAListElseNoPicAndNoLoad) {
  site.reply("/images/first.png", picture(Qt::red));
  site.reply("/images/second.png", picture(Qt::blue));
  ASSERT_FALSE(ImageLoader::namedImage("no-pic").isNull());

  // Null, an empty string, an empty array, an object and an array whose first element is not a
  // string all leave the no-pic image, and none of them may start a load.
  for (const Json& images : {Json(nullptr), Json(""), Json::array(), Json::object(), Json::array({5})}) {
    SCOPED_TRACE(images.dump());
    CellAds cell;
    cell.fill(ad({{"images", images}}), 0, {});
    EXPECT_TRUE(showsNoPic(cell));
  }
  EXPECT_FALSE(site.waitForRequests(1, 100));

  CellAds cell;
  QStringList set;
  // Records only the URLs that ImageLoader sets on this cell's picture; the connection is dropped
  // before set and cell go out of scope.
  const auto connection =
      QObject::connect(&ImageLoader::shared(), &ImageLoader::imageSet, [&](QLabel* view, const QString& url) {
        if (view == cell.img) set.append(url);
      });
  const std::string first = ss(site.url()) + "/images/first.png";
  cell.fill(ad({{"images", {first, ss(site.url()) + "/images/second.png"}}}), 0, {});
  ASSERT_TRUE(waitUntil([&] { return !set.isEmpty(); }));
  QObject::disconnect(connection);
  EXPECT_EQ(set.first(), qs(first));
  EXPECT_EQ(cell.img->pixmap().toImage().pixelColor(5, 5), QColor(Qt::red));
  // Of the two URLs, only the first is fetched.
  ASSERT_EQ(site.requests().size(), 1u);
  EXPECT_EQ(site.requests()[0].path, "/images/first.png");
}

TEST_F(CellAdsTest, ReusedRowDropsMarksAndThePictureOfTheAdBefore) {
  site.reply("/images/slow.png", picture(Qt::green, 300));
  CellAds cell;
  const Json meta = {{"cp_price", {"1500"}}, {"cp_ad_sold", {"yes"}}};
  const QString slow = site.url() + "/images/slow.png";
  cell.fill(ad({{"images", {ss(slow)}}, {"sticky", 1}, {"post_meta", meta}}), 0,
            soldFrom(CellAdsOptions::SoldSource::Meta));
  EXPECT_TRUE(shown(cell.lbl_vip));
  EXPECT_TRUE(shown(cell.lbl_sold));
  ASSERT_TRUE(site.waitForRequests(1));

  // prepareForReuse has to hide both marks right away; the fill that follows uses the default ad,
  // which has no images, so the earlier pending picture must never land on this row.
  cell.prepareForReuse();
  EXPECT_FALSE(shown(cell.lbl_vip));
  EXPECT_FALSE(shown(cell.lbl_sold));
  cell.fill(ad(), 1, soldFrom(CellAdsOptions::SoldSource::Meta));
  // The slow picture's time comes and goes without it reaching this row.
  EXPECT_FALSE(waitUntil([&] { return !showsNoPic(cell); }, 600));
  EXPECT_FALSE(shown(cell.lbl_vip));
  EXPECT_FALSE(shown(cell.lbl_sold));
}

TEST_F(CellAdsTest, FeaturedMarkOnlyForStickyOne) {
  struct Case {
    Json sticky;
    bool featured;
  };
  // The sticky value must read as exactly 1 once any surrounding spaces are trimmed; 2, a missing
  // member, an object and a word all count as not featured.
  for (const Case& c : {Case{1, true}, Case{"1", true}, Case{" 1", true}, Case{0, false}, Case{2, false},
                        Case{"<missing>", false}, Case{Json::object(), false}, Case{"yes", false}}) {
    SCOPED_TRACE(c.sticky.dump());
    CellAds cell;
    cell.fill(ad({{"sticky", c.sticky}}), 0, {});
    EXPECT_EQ(shown(cell.lbl_vip), c.featured);
  }
}

TEST_F(CellAdsTest, PriceCarriesTheCurrencyOnlyWhenItReadsAsAPositiveNumber) {
  struct Case {
    Json meta;
    const char* shown;
  };
  // The first element of cp_price is shown. The currency is added only when the text reads as a
  // positive number in ASCII digits, with commas allowed. Zero and Persian digits are shown bare.
  // A cp_price that is not an array, or post_meta that is not an object, shows nothing.
  for (const Case& c : {Case{{{"cp_price", {"1500"}}}, "1500 تومان"}, Case{{{"cp_price", {"1,500"}}}, "1,500 تومان"},
                        Case{{{"cp_price", {"0"}}}, "0"}, Case{{{"cp_price", {"توافقی"}}}, "توافقی"},
                        Case{{{"cp_price", {"۱۵۰۰"}}}, "۱۵۰۰"}, Case{{{"cp_price", {"2000", "9"}}}, "2000 تومان"},
                        Case{{{"cp_price", Json::array()}}, ""}, Case{Json::object(), ""},
                        Case{{{"cp_price", "1500"}}, ""}, Case{Json::array(), ""}, Case{nullptr, ""}}) {
    SCOPED_TRACE(c.meta.dump());
    CellAds cell;
    cell.fill(ad({{"post_meta", c.meta}}), 0, {});
    EXPECT_EQ(cell.lblPrice->text(), QString::fromUtf8(c.shown));
  }
}

TEST_F(CellAdsTest, SoldMarkFromTheListsSource) {
  using Source = CellAdsOptions::SoldSource;
  struct Case {
    Source source;
    Json changes;
    bool sold;
  };
  const Json metaYes = {{"cp_ad_sold", {"yes"}}};
  // With Meta, only the exact lowercase "yes" in cp_ad_sold counts, and the top-level sold is
  // ignored. With TopLevel, sold of 1 or "1" counts, and the meta is ignored.
  for (const Case& c : {Case{Source::Meta, {{"post_meta", metaYes}}, true},
                        Case{Source::Meta, {{"post_meta", {{"cp_ad_sold", {"Yes"}}}}}, false},
                        Case{Source::Meta, {{"post_meta", {{"cp_ad_sold", Json::array()}}}}, false},
                        Case{Source::Meta, {{"post_meta", Json::object()}, {"sold", 1}}, false},
                        Case{Source::Meta, {{"post_meta", metaYes}, {"sold", 0}}, true},
                        Case{Source::TopLevel, {{"sold", 1}}, true}, Case{Source::TopLevel, {{"sold", "1"}}, true},
                        Case{Source::TopLevel, {{"sold", 0}, {"post_meta", metaYes}}, false},
                        Case{Source::TopLevel, {{"sold", "<missing>"}}, false}}) {
    SCOPED_TRACE(c.changes.dump());
    CellAds cell;
    cell.fill(ad(c.changes), 0, soldFrom(c.source));
    EXPECT_EQ(shown(cell.lbl_sold), c.sold);
  }
}

TEST_F(CellAdsTest, StatusOnlyForTheOwnAdsList) {
  struct Case {
    const char* status;
    const char* text;  // nullptr: hidden
  };
  // Only the three lowercase statuses have a label; other values, or a different case, hide it. A
  // cell filled without showStatus hides it whatever the status is.
  for (const Case& c : {Case{"pending", "در انتظار"}, Case{"draft", "پیش نویس"}, Case{"publish", "منتشر شده"},
                        Case{"trash", nullptr}, Case{"Pending", nullptr}}) {
    SCOPED_TRACE(c.status);
    CellAds cell;
    cell.fill(ad({{"post_status", c.status}}), 0, withStatus());
    EXPECT_EQ(shown(cell.lbl_status), c.text != nullptr);
    if (c.text) {
      EXPECT_EQ(cell.lbl_status->text(), QString::fromUtf8(c.text));
    }
    CellAds other;
    other.fill(ad({{"post_status", c.status}}), 0, {});
    EXPECT_FALSE(shown(other.lbl_status));
  }
  // Written in the interface's language.
  m_ml_Dic().updateDic(qs(sitedocs::translations(2, {{"در انتظار", "Pending"}}).dump()));
  m_ml_Setting().setLang("en", 2, "ltr");
  CellAds english;
  english.fill(ad({{"post_status", "pending"}}), 0, withStatus());
  EXPECT_EQ(english.lbl_status->text(), "Pending");
}

TEST_F(CellAdsTest, TimeIsPhrasedInTheSelectedLanguage) {
  const Json threeDays = ad();
  CellAds cell;
  cell.fill(threeDays, 0, {});
  EXPECT_EQ(cell.lbl_time->text(), "۳ روز پیش");  // Persian selected

  m_ml_Setting().setLang("en", 2, "ltr");
  cell.fill(threeDays, 0, {});
  EXPECT_EQ(cell.lbl_time->text(), "3 days ago");

  // An impossible month, a word, a number and a missing date all leave the time empty instead of
  // showing a wrong phrase.
  for (const Json& bad : {Json("2024-13-01 10:00:00"), Json("yesterday"), Json(20240101), Json("<missing>")}) {
    cell.fill(ad({{"post_date", bad}}), 0, {});
    EXPECT_EQ(cell.lbl_time->text(), "") << bad.dump();
  }
}

TEST_F(CellAdsTest, EveryListPhrasesTheTimeInTheInterfaceLanguage) {
  registerBrowseScreens(Storyboard::main());
  m_ml_Setting().setLang("en", 2, "ltr");
  // An ad eight days old has to read as one week in every list. The category list needs an id, the
  // search needs typed text and a button press, favourites come from FavStore, and the user's own
  // ads need a stored user.
  const Json lastWeek = sitedocs::ad(101, sitedocs::postDate(QDateTime::currentDateTime().addDays(-8)));
  const std::string page = Json::array({lastWeek}).dump();
  site.reply("tarvex_GET_ads", page);  // a category's ads and the text search
  site.reply("tarvex_my_ads", page);
  FavStore().add(lastWeek);
  UserRecord::store({{"id", 7}, {"username", "sara"}, {"pass", "x"}});
  struct Case {
    const char* screen;
    std::function<void(ViewController*)> opened;
  };
  const Case cases[] = {
      {"VCCatADList", {}},
      {"VCSearch",
       [](ViewController* screen) {
         auto* search = qobject_cast<VCSearch*>(screen);
         search->txt_search->setText("آپارتمان");
         search->btn_search->click();
       }},
      {"VCFavAds", {}},
      {"VCMyAds", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.screen);
    ViewController* screen = Storyboard::main().instantiateViewControllerWithIdentifier(c.screen);
    ASSERT_NE(screen, nullptr);
    if (auto* category = qobject_cast<VCCatADList*>(screen)) category->setCat_id(11);
    showInNavigation(screen);
    if (c.opened) c.opened(screen);
    QString time;
    EXPECT_TRUE(waitUntil([&] {
      for (CellAds* cell : screen->findChildren<CellAds*>())
        if (!cell->lbl_time->text().isEmpty()) time = cell->lbl_time->text();
      return !time.isEmpty();
    }));
    EXPECT_EQ(time, "1 week ago");
  }
}

TEST_F(CellAdsTest, PagingHookAtTheLastRowOfTheLastFullPage) {
  int asked = 0;
  CellAdsOptions options;
  options.pageSize = 30;
  options.pagesAsked = 1;
  options.nextPage = [&] { ++asked; };
  CellAds cell;
  // With a page size of 30 and one page asked, only row 29, the last row of the last full page,
  // calls nextPage; rows 28 and 30 do not.
  for (int row : {0, 28, 30}) cell.fill(ad(), row, options);
  EXPECT_EQ(asked, 0);
  cell.fill(ad(), 29, options);
  EXPECT_EQ(asked, 1);
  // Once two pages are asked, row 29 is no longer the end and row 59 is; default options have no
  // nextPage, so row 29 calls nothing.
  options.pagesAsked = 2;
  cell.fill(ad(), 29, options);
  EXPECT_EQ(asked, 1);
  cell.fill(ad(), 59, options);
  EXPECT_EQ(asked, 2);
  cell.fill(ad(), 29, {});  // a list without pages
  EXPECT_EQ(asked, 2);
}

TEST_F(CellAdsTest, LayoutFollowsTheSelectedDirectionAndStylesTheMarks) {
  struct Case {
    const char* dir;
    const char* layout;
    Qt::LayoutDirection direction;
  };
  for (const Case& c : {Case{"rtl", "CellAds", Qt::RightToLeft}, Case{"ltr", "CellAdsL", Qt::LeftToRight}}) {
    SCOPED_TRACE(c.dir);
    // The direction is stored before construction because the cell chooses between the CellAds and
    // CellAdsL layouts, and its reuse identifier, when it is built.
    UserDefaults::standard().set("selected_lang_dir", Json(c.dir));
    CellAds cell;
    EXPECT_EQ(cell.objectName(), c.layout);
    EXPECT_EQ(cell.reuseIdentifier(), c.layout);
    EXPECT_EQ(cell.layoutDirection(), c.direction);
    // Polishing applies the style, so the colours read below are the styled ones and not the
    // defaults.
    cell.ensurePolished();
    EXPECT_EQ(cell.lbl_sold->palette().color(QPalette::WindowText), QColor("#D32F2F"));
    EXPECT_EQ(cell.lbl_vip->palette().color(QPalette::WindowText), QColor("#F9A825"));
    EXPECT_GT(cell.lbl_title->font().pointSize(), cell.lbl_time->font().pointSize());
  }
}

// The leftmost and rightmost columns of the band holding a pixel of the colour; {-1, -1} when none does.
std::pair<int, int> inkColumns(const QImage& image, QRect band, const std::function<bool(QColor)>& ink) {
  // Columns are scanned left to right, and the first matching pixel in a column ends that column's
  // scan; first keeps the earliest hit and second the latest.
  std::pair<int, int> columns{-1, -1};
  for (int x = 0; x < image.width(); ++x)
    for (int y = band.top(); y <= band.bottom(); ++y)
      if (ink(image.pixelColor(x, y))) {
        if (columns.first < 0) columns.first = x;
        columns.second = x;
        break;
      }
  return columns;
}

// A row's width in a list that shows its scroll bar.
constexpr int kBesideScrollBar = 378;

TEST_F(CellAdsTest, SoldMarkKeepsClearOfTheTimeInEitherDirection) {
  // Loose colour tests for the red sold mark and the grey time text; an anti-aliased edge can fall
  // outside them.
  const auto red = [](QColor c) { return c.red() > 150 && c.green() < 110 && c.blue() < 110; };
  const auto grey = [](QColor c) { return std::abs(c.red() - c.blue()) < 12 && c.red() < 180; };
  struct Case {
    const char* dir;
    bool englishTime;  // else the Persian phrase
  };
  for (const Case& c : {Case{"ltr", false}, Case{"ltr", true}, Case{"rtl", false}, Case{"rtl", true}}) {
    SCOPED_TRACE(testing::Message() << c.dir << (c.englishTime ? " english" : " persian"));
    if (c.englishTime) m_ml_Setting().setLang("en", 2, "ltr");
    UserDefaults::standard().set("selected_lang_dir", Json(c.dir));
    CellAds cell;
    cell.resize(kBesideScrollBar, CellAds::kRowHeight);
    CellAdsOptions options;
    const Json soldAndFeatured =
        ad({{"sold", 1}, {"sticky", 1}, {"post_date", sitedocs::postDate(QDateTime::currentDateTime().addDays(-40))}});
    cell.fill(soldAndFeatured, 0, options);
    cell.show();
    ASSERT_TRUE(shown(cell.lbl_sold));
    const QImage drawn = cell.grab().toImage();
    // The time label's rectangle is mapped from its parent into cell coordinates so that it
    // matches the grabbed image.
    const QRect band = cell.lbl_time->geometry().translated(cell.lbl_time->parentWidget()->mapTo(&cell, QPoint()));
    const auto time = inkColumns(drawn, band, grey);
    const auto sold = inkColumns(drawn, band, red);
    ASSERT_GE(time.first, 0);
    ASSERT_GE(sold.first, 0);
    // The distance between the facing edges in whichever order the two appear; for example, time
    // at 200–260 and sold at 275–300 give 275 − 260 = 15.
    const int gap = time.second < sold.first ? sold.first - time.second : time.first - sold.second;
    EXPECT_GE(gap, 10) << "time " << time.first << "-" << time.second << ", sold " << sold.first << "-" << sold.second;
    // Both whole inside the row's margins, beside the picture.
    const QRect picture = cell.img->geometry().translated(cell.img->parentWidget()->mapTo(&cell, QPoint()));
    for (const auto& ink : {time, sold}) {
      EXPECT_GE(ink.first, 10);
      EXPECT_LE(ink.second, cell.width() - 10);
      // Neither may overlap the picture's columns.
      EXPECT_TRUE(ink.second < picture.left() || ink.first > picture.right());
    }
    // Persian is restored so that the next case starts in Persian unless it switches to English
    // itself.
    m_ml_Setting().setLang("fa", 1, "rtl");
  }
}

TEST_F(CellAdsTest, TitleAndPriceKeepToTheInterfacesReadingSideWhateverTheirScript) {
  const auto dark = [](QColor c) { return qGray(c.rgb()) < 110; };
  struct Case {
    const char* dir;
    const char* title;  // in the other direction's script
    const char* price;
  };
  // Each title is written in the script of the other direction, so alignment must follow the
  // interface and not the text.
  for (const Case& c : {Case{"rtl", "Flat", "1500"}, Case{"ltr", "نوساز", "توافقی"}}) {
    SCOPED_TRACE(c.dir);
    const bool ltr = std::string(c.dir) == "ltr";
    if (ltr) m_ml_Setting().setLang("en", 2, "ltr");
    UserDefaults::standard().set("selected_lang_dir", Json(c.dir));
    CellAds cell;
    cell.resize(kBesideScrollBar, CellAds::kRowHeight);
    cell.fill(ad({{"post_title", c.title}, {"post_meta", {{"cp_price", {c.price}}}}}), 0, {});
    cell.show();
    const QImage drawn = cell.grab().toImage();
    for (QLabel* label : {cell.lbl_title, cell.lblPrice}) {
      SCOPED_TRACE(label->objectName().toStdString());
      const QRect area = label->geometry().translated(label->parentWidget()->mapTo(&cell, QPoint()));
      const auto ink = inkColumns(drawn, area, dark);
      ASSERT_GE(ink.first, 0);
      // Within a few pixels of the reading side, the far half left clear.
      if (ltr) {
        // Left to right, the ink starts within 8 pixels of the label's left edge and ends before
        // its middle; the right-to-left branch mirrors this.
        EXPECT_LT(ink.first - area.left(), 8);
        EXPECT_LT(ink.second, area.center().x());
      } else {
        EXPECT_LT(area.right() - ink.second, 8);
        EXPECT_GT(ink.first, area.center().x());
      }
    }
    m_ml_Setting().setLang("fa", 1, "rtl");
  }
}

TEST_F(CellAdsTest, FeaturedRowShowsItsTitleAsWholeAsAPlainRowDoes) {
  for (const char* dir : {"rtl", "ltr"}) {
    SCOPED_TRACE(dir);
    UserDefaults::standard().set("selected_lang_dir", Json(dir));
    CellAds plain;
    CellAds featured;
    for (CellAds* cell : {&plain, &featured}) {
      cell->resize(kBesideScrollBar, CellAds::kRowHeight);
      cell->show();
    }
    // The longest title of a few words more at a time that a plain row shows whole.
    const auto shows = [](CellAds& cell, const std::string& title, int sticky) {
      cell.fill(ad({{"post_title", title}, {"sticky", sticky}}), 0, {});
      return cell.lbl_title->text() == QString::fromStdString(title);
    };
    std::string title = "آگهی آزمایشی شماره";
    std::string longer = title;
    // The title grows by " 1", " 2" and so on until the plain row can no longer show it whole;
    // title keeps the last one that fitted.
    for (int n = 1; shows(plain, longer, 0); ++n) {
      title = longer;
      longer += " " + std::to_string(n);
    }
    // At least one word was added, so the check below uses a title that takes real width.
    ASSERT_GT(title.size(), std::string("آگهی آزمایشی شماره").size());
    EXPECT_TRUE(shows(featured, title, 1));
    EXPECT_TRUE(shown(featured.lbl_vip));
    // The star lies on the picture.
    const QRect star =
        featured.lbl_vip->geometry().translated(featured.lbl_vip->parentWidget()->mapTo(&featured, QPoint()));
    const QRect picture = featured.img->geometry().translated(featured.img->parentWidget()->mapTo(&featured, QPoint()));
    // The featured star sits on the picture, so it takes no width from the title.
    EXPECT_TRUE(picture.contains(star));
    // What does not fit is cut short at its end in both.
    EXPECT_FALSE(shows(featured, longer, 1));
    // Both rows elide a title that does not fit with a trailing ellipsis, U+2026.
    EXPECT_TRUE(featured.lbl_title->text().endsWith(QChar(0x2026)));
  }
}

TEST_F(CellAdsTest, SiteTextsShowAsWrittenNeverAsMarkup) {
  for (const char* dir : {"rtl", "ltr"}) {
    SCOPED_TRACE(dir);
    UserDefaults::standard().set("selected_lang_dir", Json(dir));
    CellAds cell;
    // Markup in the title and price must stay literal text in both layouts.
    cell.fill(ad({{"post_title", "<h1>Big</h1><img src=\"/tmp/x.png\">"}, {"post_meta", {{"cp_price", {"<b>9</b>"}}}}}),
              0, {});
    for (const QLabel* label : {cell.lbl_title, cell.lblPrice}) {
      EXPECT_EQ(label->textFormat(), Qt::PlainText) << label->objectName().toStdString();
    }
    EXPECT_EQ(cell.lblPrice->text(), "<b>9</b>");
  }
}

TEST(RelativeDateFormatterTest, LargestWholeUnitInPersianAndEnglish) {
  const QDateTime now(QDate(2026, 6, 1), QTime(12, 0, 0));
  struct Case {
    qint64 secondsAgo;
    const char* fa;
    const char* en;
  };
  // Each case shows the largest whole unit, rounded down: 15 days is 2 weeks, 65 days is 2 months
  // and 800 days is 2 years; a time in the future reads as the present.
  for (const Case& c :
       {Case{0, "همین الان", "just now"}, Case{-30, "همین الان", "just now"}, Case{1, "۱ ثانیه پیش", "1 second ago"},
        Case{59, "۵۹ ثانیه پیش", "59 seconds ago"}, Case{60, "۱ دقیقه پیش", "1 minute ago"},
        Case{2 * 3600 + 5, "۲ ساعت پیش", "2 hours ago"}, Case{3 * 86400, "۳ روز پیش", "3 days ago"},
        Case{15 * 86400, "۲ هفته پیش", "2 weeks ago"}, Case{65 * 86400, "۲ ماه پیش", "2 months ago"},
        Case{800 * 86400LL, "۲ سال پیش", "2 years ago"}}) {
    SCOPED_TRACE(c.secondsAgo);
    const QDateTime at = now.addSecs(-c.secondsAgo);
    EXPECT_EQ(RelativeDateFormatter("fa").localizedString(at, now), QString::fromUtf8(c.fa));
    EXPECT_EQ(RelativeDateFormatter("en").localizedString(at, now), QString::fromUtf8(c.en));
  }
  // A language other than Persian and English is phrased in English, and an invalid date gives an
  // empty string.
  EXPECT_EQ(RelativeDateFormatter("de").localizedString(now.addDays(-1), now), "1 day ago");
  EXPECT_EQ(RelativeDateFormatter().localizedString(QDateTime(), now), "");
}

}  // namespace
