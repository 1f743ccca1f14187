#include <gtest/gtest.h>

#include <QPointer>
#include <QScrollBar>

#include "AppFixture.h"
#include "Doubles.h"
#include "Input.h"
#include "Pictures.h"
#include "SiteDocs.h"
#include "Wait.h"
#include "WebTap.h"
#include "browse/AdPageBody.h"
#include "browse/BrowseScreens.h"
#include "browse/FavStore.h"
#include "browse/VCShowAD.h"
#include "i18n/m_ml_Dic.h"
#include "i18n/m_ml_Setting.h"
#include "platform/BarButtonItem.h"
#include "platform/NavigationController.h"
#include "platform/NavigationItem.h"
#include "platform/Storyboard.h"
#include "platform/WebView.h"
#include "platform/Window.h"

namespace {

// Settings with four custom fields (a location among them), their icons, and the phone field.
Json settingsWithFields(const std::string& iconBase) {
  Json doc = sitedocs::settings();
  doc["app_setting"]["str_map_field"] = "cp_map";
  doc["app_setting"]["str_tell_fields"] = "cp__";
  doc["cp_ad_fields"] = Json::array();
  for (auto [name, label] : {std::pair{"cp_city", "شهر"}, std::pair{"cp_map", "موقعیت"}, std::pair{"cp_area", "متراژ"},
                             std::pair{"cp__", "تلفن"}})
    doc["cp_ad_fields"].push_back({{"field_name", name}, {"field_label", label}});
  doc["setting_fields"] = {{"cp_city", {{"icon", iconBase + "/images/city.png"}}},
                           {"cp_area", {{"icon", "javascript:alert(1)"}}},
                           {"cp_map", {{"icon", iconBase + "/images/map.png?a=1&b=\"2\""}}}};
  return doc;
}

Json adWith(Json meta) {
  Json ad = sitedocs::ad(42);
  ad["cats"] = "املاک";
  ad["post_content"] = "<p>توضیح</p>";
  ad["post_meta"] = std::move(meta);
  return ad;
}

class ShowADTest : public AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    registerBrowseScreens(Storyboard::main());
    sitedocs::storeSettings(settingsWithFields(ss(site.url())));
  }

  VCShowAD* open(const Json& ad, bool mine = false) {
    page = new VCShowAD();
    page->setStoryboardIdentifier("VCShowAD");
    page->setAD(ad);
    page->setMyAD(mine);
    loaded = false;
    QObject::connect(page, &VCShowAD::bodyDidFinishLoad, [this] { loaded = true; });
    below = new ViewController();
    nav = showInNavigation(below);
    nav->pushViewController(page, false);
    return page;
  }
  bool bodyLoaded() {
    return waitUntil([&] { return loaded && page->content->contentHeight() > 0; }, 15000);
  }
  QVariant inPage(const QString& script) {
    QVariant result;
    bool done = false;
    page->content->evaluateJavaScript(script, [&](const QVariant& v) {
      result = v;
      done = true;
    });
    waitUntil([&] { return done; }, 10000);
    return result;
  }

  VCShowAD* page = nullptr;
  ViewController* below = nullptr;
  NavigationController* nav = nullptr;
  bool loaded = false;
};

TEST_F(ShowADTest, BodyHoldsTheAdsFieldsInSettingsOrderWithTranslatedLabelsAndIcons) {
  m_ml_Dic().updateDic(qs(sitedocs::translations(2, {{"شهر", "City"}, {"متراژ", "Area"}}).dump()));
  m_ml_Setting().setLang("en", 2, "ltr");
  // post_meta in another order than the settings; "cp_extra" is named by no field; empty values are left out.
  const Json ad = adWith({{"cp_extra", {"x"}},
                          {"cp_area", {"120", "130"}},
                          {"cp__", Json::array()},
                          {"cp_city", {"تهران"}},
                          {"cp_map", {""}}});
  AdPageBody body;
  const QString fields = body.fieldsBlock(ad);
  EXPECT_LT(fields.indexOf("City : تهران"), fields.indexOf("Area : 120"));
  EXPECT_GE(fields.indexOf("City : تهران"), 0);
  EXPECT_FALSE(fields.contains("130"));
  EXPECT_FALSE(fields.contains("x</span>"));
  EXPECT_FALSE(fields.contains("تلفن"));
  EXPECT_FALSE(fields.contains("id=\"map\""));
  EXPECT_TRUE(fields.contains("src=\"" + site.url() + "/images/city.png\""));
  EXPECT_FALSE(fields.contains("javascript:"));  // an icon that is no web address shows no picture

  const QString ltr = body.document(fields, "<p>توضیح</p>", false);
  const QString rtl = body.document(fields, "<p>توضیح</p>", true);
  EXPECT_TRUE(ltr.contains("direction: ltr"));
  EXPECT_FALSE(ltr.contains("width: 97%"));
  EXPECT_TRUE(rtl.contains("direction: rtl; background-color: white; width: 97%"));
  EXPECT_TRUE(rtl.contains("a { color: grey; text-decoration: none; }"));
  EXPECT_TRUE(rtl.endsWith(fields + "<p>توضیح</p></body></html><br><br>"));
  EXPECT_TRUE(rtl.contains("font-family: \"IRANSansMobileFaNum-Light\"; font-size: 14;"));
}

TEST_F(ShowADTest, SiteTextsGoInAsTextAndPlaceholdersInThemStayAsTheyAre) {
  AdPageBody body;
  const QString html = body.addMetaHTML("", "<b>#VALUE#</b>", "<script>x()</script> \"q\" 100% #LABEL# #ICON#",
                                        "http://icons.test/a.png?x=1&y=\"2\"");
  EXPECT_TRUE(
      html.contains("&lt;b&gt;#VALUE#&lt;/b&gt; : &lt;script&gt;x()&lt;/script&gt; &quot;q&quot; 100% "
                    "#LABEL# #ICON#</span>"));
  EXPECT_TRUE(html.contains("src=\"http://icons.test/a.png?x=1&amp;y=%222%22\""));
  EXPECT_FALSE(html.contains("<script>"));
}

TEST_F(ShowADTest, MapBlockOnlyForAPositionWrittenInCLocaleFormAndEncodedInTheLinks) {
  struct Case {
    const char* value;
    bool map;
    const char* lat;
    const char* lng;
  };
  for (const Case& c : {Case{"35.7,51.4", true, "35.7", "51.4"}, Case{" 35.7 , 51.4 ,12", true, "35.7", "51.4"},
                        Case{"1,2,3", true, "1", "2"}, Case{"35.7,abc", false, "", ""}, Case{"35.7", false, "", ""},
                        Case{"", false, "", ""}, Case{"91,10", false, "", ""}, Case{"10,inf", false, "", ""},
                        Case{"1e2,0", false, "", ""}, Case{"35,7,51,4", true, "35", "7"}}) {
    SCOPED_TRACE(c.value);
    AdPageBody body;
    const QString html = body.addMetaHTMLMap("before", "جا", c.value, "");
    EXPECT_EQ(body.hasMap(), c.map);
    if (!c.map) {
      EXPECT_EQ(html, "before");
      continue;
    }
    EXPECT_TRUE(html.contains(QStringLiteral("var pos = {lat: %1, lng: %2};").arg(c.lat, c.lng)));
    const QString encoded = QString::fromLatin1(QUrl::toPercentEncoding(c.value));
    EXPECT_TRUE(html.contains("/maps/search/?api=1&amp;query=" + encoded + "\""));
    EXPECT_TRUE(html.contains("/maps/dir/?api=1&amp;destination=" + encoded + "\""));
    EXPECT_TRUE(html.contains("nonce=\"" + body.nonce() + "\""));
  }
  EXPECT_NE(AdPageBody().nonce(), AdPageBody().nonce());
}

TEST_F(ShowADTest, PageShowsTheMapWithOneMarkerAndRunsNoScriptOfTheDescription) {
  Json ad = adWith({{"cp_city", {"تهران"}}, {"cp_map", {"35.7,51.4"}}});
  ad["post_content"] =
      "<script>document.title = 'ran';</script><img src=\"x.png\" onerror=\"document.title = 'ran'\">"
      "<a href=\"javascript:document.title = 'ran'\">x</a>";
  open(ad);
  ASSERT_TRUE(bodyLoaded());
  ASSERT_TRUE(
      waitUntil([&] { return inPage("document.querySelectorAll('.leaflet-marker-icon').length").toInt() == 1; }));
  EXPECT_EQ(inPage("document.getElementById('map').offsetHeight").toInt(), 200);
  EXPECT_NE(page->content->title(), "ran");
  EXPECT_NE(inPage("document.title").toString(), "ran");
}

TEST_F(ShowADTest, ClickedWebLinksGoToTheBrowserAndEveryOtherNavigationIsRefused) {
  UrlOpenerRecorder opener;
  Json ad = adWith(Json::object());
  ad["post_content"] = "<a href=\"https://example.org/more?a=1\" style=\"display:block;height:300px\">more</a>";
  open(ad);
  ASSERT_TRUE(bodyLoaded());
  ASSERT_TRUE(tapWeb(page->content, QPoint(40, 40)));
  ASSERT_TRUE(waitUntil([&] { return opener.opened().size() == 1; }));
  EXPECT_EQ(opener.opened()[0], QUrl("https://example.org/more?a=1"));

  using T = WebViewNavigationType;
  EXPECT_FALSE(page->handleWebViewLink(QUrl("HTTPS://example.org/"), T::LinkClicked));
  EXPECT_EQ(opener.opened().size(), 2);
  for (const auto& [url, type] :
       {std::pair{"javascript:alert(1)", T::LinkClicked}, std::pair{"file:///etc/passwd", T::LinkClicked},
        std::pair{"data:text/html,x", T::LinkClicked}, std::pair{"tel:123", T::LinkClicked},
        std::pair{"https://example.org/by-script", T::Other}}) {
    SCOPED_TRACE(url);
    EXPECT_FALSE(page->handleWebViewLink(QUrl(url), type));
  }
  EXPECT_EQ(opener.opened().size(), 2);
}

TEST_F(ShowADTest, TheWheelOverTheBodyScrollsTheWholePage) {
  Json ad = adWith(Json::object());
  ad["post_content"] = "<div style=\"height: 3000px\">long</div>";
  open(ad);
  ASSERT_TRUE(bodyLoaded());
  ASSERT_TRUE(waitUntil([&] { return page->content->height() > 2000; }));
  QWidget* inner = page->content->childAt(20, 20);
  wheelNotches(inner ? inner : page->content, -3);
  EXPECT_GT(page->crl_view->verticalScrollBar()->value(), 0);
}

TEST_F(ShowADTest, PageShowsTitleCategoryTimeFavouriteAndCallStateAndHidesOwnerButtons) {
  Json stored = sitedocs::ad(42);
  stored["ID"] = "42";  // an ID as text matches the number
  FavStore().add(stored);
  open(adWith({{"cp__", {"09120000000"}}}));
  EXPECT_EQ(page->lbl_title->text(), "آگهی 42");
  EXPECT_EQ(page->title(), "آگهی 42");
  EXPECT_EQ(page->lbl_cat->text(), "املاک");
  EXPECT_FALSE(page->lbl_time->text().isEmpty());
  EXPECT_TRUE(page->btn_fav->isChecked());
  EXPECT_TRUE(page->btn_call->isEnabled());
  EXPECT_TRUE(page->navigationItem()->rightBarButtonItems().isEmpty());
  EXPECT_FALSE(page->btn_remove->isEnabled());

  for (const Json& meta : {Json{{"cp__", {""}}}, Json{{"cp__", Json::array()}}, Json{{"cp_city", {"x"}}}}) {
    Json ad = adWith(meta);
    ad["ID"] = 7;
    ad["post_date"] = "yesterday";
    open(ad, true);
    EXPECT_FALSE(page->btn_call->isEnabled());
    EXPECT_FALSE(page->btn_fav->isChecked());
    EXPECT_TRUE(page->lbl_time->text().isEmpty());
    EXPECT_EQ(page->navigationItem()->rightBarButtonItems().size(), 4);
    EXPECT_TRUE(page->btn_remove->isEnabled());
  }
}

TEST_F(ShowADTest, SliderStartsASecondAfterTheLoadAndAnAdWithoutPicturesShowsTheNoPictureImage) {
  site.reply("/images/a.png", picture(Qt::red));
  site.reply("/images/b.png", picture(Qt::blue));
  site.reply("/images/c.png", picture(Qt::green));
  Json ad = adWith(Json::object());
  ad["images"] = {ss(site.url()) + "/images/a.png", ss(site.url()) + "/images/b.png", ss(site.url()) + "/images/c.png"};
  open(ad);
  EXPECT_TRUE(page->slideshow->isVisible());
  EXPECT_FALSE(page->img_nopic->isVisible());
  EXPECT_DOUBLE_EQ(page->slideshow->delay(), 4.0);
  EXPECT_DOUBLE_EQ(page->slideshow->transitionDuration(), 0.5);
  ASSERT_TRUE(waitUntil([&] { return page->slideshow->imageForPosition(0).toImage().pixelColor(5, 5) == Qt::red; }));
  EXPECT_EQ(page->slideshow->state(), 0);
  ASSERT_TRUE(waitUntil([&] { return page->slideshow->currentIndex() == 1; }, 2000));
  EXPECT_EQ(page->slideshow->state(), 1);

  // Closed before its second, the slider never starts.
  open(ad);
  QPointer<PhotoReel> reel = page->slideshow;
  nav->popViewController(false);
  EXPECT_FALSE(waitUntil([&] { return reel && reel->state() == 1; }, VCShowAD::kSliderStartMs + 500));

  for (const Json& images : {Json(nullptr), Json(""), Json::array(), Json(5)}) {
    Json none = adWith(Json::object());
    none["images"] = images;
    open(none);
    EXPECT_TRUE(page->img_nopic->isVisible());
    EXPECT_FALSE(page->img_nopic->pixmap().isNull());
    EXPECT_FALSE(page->slideshow->isVisible());
  }
}

}  // namespace
