/*
 * Drives the ad page end to end. The fixture stores a settings document with four custom fields.
 * Each test then either builds the body's HTML directly through AdPageBody, or opens a VCShowAD
 * pushed over a blank screen and waits for its web body to finish loading with a nonzero content
 * height. Checks read the page back by running scripts in the body, grabbing window pixels,
 * tapping links into a URL-opener recorder, and counting requests on the fake site. open must come
 * before bodyLoaded, inPage, colourAt or rectOf, because they read the page it sets, and each call
 * of open replaces page, below and nav.
 */
#include <gtest/gtest.h>

#include <QPointer>
#include <QScrollBar>
#include <QWebEngineView>
#include <set>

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
#include "platform/ImageLoader.h"
#include "platform/NavigationController.h"
#include "platform/NavigationItem.h"
#include "platform/PlatformText.h"
#include "platform/Storyboard.h"
#include "platform/Toast.h"
#include "platform/WebView.h"
#include "platform/Window.h"

namespace {

// Settings with four custom fields (a location among them), their icons, and the phone field.
Json settingsWithFields(const std::string& iconBase) {
  // Starts from the stock settings and names cp_map as the map field and cp__ as the phone field;
  // later tests depend on these two names.
  Json doc = sitedocs::settings();
  doc["app_setting"]["str_map_field"] = "cp_map";
  doc["app_setting"]["str_tell_fields"] = "cp__";
  doc["cp_ad_fields"] = Json::array();
  // This list fixes the order of the body's rows: city, map, area, phone. The order of the ad's
  // post_meta does not matter, as the first test checks.
  for (auto [name, label] : {std::pair{"cp_city", "شهر"}, std::pair{"cp_map", "موقعیت"}, std::pair{"cp_area", "متراژ"},
                             std::pair{"cp__", "تلفن"}})
    doc["cp_ad_fields"].push_back({{"field_name", name}, {"field_label", label}});
  // The icons cover three cases: a site address for the city, a script URL for the area that must
  // give no picture, and, for the map, an address whose query holds an ampersand and quotes that
  // must be escaped. The phone field gets no icon here.
  doc["setting_fields"] = {{"cp_city", {{"icon", iconBase + "/images/city.png"}}},
                           {"cp_area", {{"icon", "javascript:alert(1)"}}},
                           {"cp_map", {{"icon", iconBase + "/images/map.png?a=1&b=\"2\""}}}};
  return doc;
}

// Ad 42 from the stock documents, with a fixed category and a one-paragraph description. meta
// replaces post_meta whole, so the ad carries only the fields a test names.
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
    // Screens are registered before any VCShowAD is pushed, and settings are stored before the
    // page reads its fields. The icon base is the fake site's address so that icon requests can be
    // counted.
    registerBrowseScreens(Storyboard::main());
    sitedocs::storeSettings(settingsWithFields(ss(site.url())));
  }

  // Builds a fresh page on each call. Clearing loaded makes bodyLoaded wait for a finish signal
  // raised after this call. mine marks the ad as the user's own, which the owner-button checks
  // rely on. The page is pushed without animation above a plain screen, so a pop leaves the stack
  // in place.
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
  // Needs both the finish signal and a laid-out body, because a load can finish before the content
  // has any height. The default wait is 15 s; the five-megabyte test passes 120 s.
  bool bodyLoaded(int timeoutMs = 15000) {
    return waitUntil([&] { return loaded && page->content->contentHeight() > 0; }, timeoutMs);
  }
  // Gives the process id of the renderer behind a view, or 0 when the view holds no engine view.
  // It is compared across pages to tell whether they share one renderer.
  static qint64 rendererOf(QWidget* view) {
    auto* engine = view->findChild<QWebEngineView*>();
    return engine ? engine->page()->renderProcessPid() : 0;
  }
  QVariant inPage(const QString& script) { return runInPage(page->content, script); }
  // The colour the window shows at a point of the body, scrolled into view.
  QColor colourAt(QPoint inBody) {
    // The point is mapped into the scroll area's content widget only to scroll it into view. The
    // window grab is then read at the same point in window coordinates, so the result is what is
    // drawn, including anything covering the body.
    const QPoint inScreen = page->content->mapTo(page->crl_view->widget(), inBody);
    page->crl_view->ensureVisible(inScreen.x(), inScreen.y());
    QWidget* window = page->content->window();
    return window->grab().toImage().pixelColor(page->content->mapTo(window, inBody));
  }
  // Where an element of the body lies, by a script that finds it.
  QRect rectOf(const QString& element) {
    // The script's last expression is its result, so the four numbers come back as a list.
    // Anything else, such as an element that is not found, gives an empty QRect, which callers
    // assert against.
    const QVariantList r =
        inPage("var r = " + element + ".getBoundingClientRect(); [r.left, r.top, r.width, r.height]").toList();
    return r.size() == 4 ? QRect(r[0].toInt(), r[1].toInt(), r[2].toInt(), r[3].toInt()) : QRect();
  }

  // Set by open. In tests that open more than once, these reach only the latest page.
  VCShowAD* page = nullptr;
  ViewController* below = nullptr;
  NavigationController* nav = nullptr;
  bool loaded = false;
};

TEST_F(ShowADTest, BodyHoldsTheAdsFieldsInSettingsOrderWithTranslatedLabelsAndIcons) {
  // The dictionary for language 2 translates the city and area labels, and the language is set to
  // English, left to right. The phone label has no translation.
  m_ml_Dic().updateDic(qs(sitedocs::translations(2, {{"شهر", "City"}, {"متراژ", "Area"}}).dump()));
  m_ml_Setting().setLang("en", 2, "ltr");
  // post_meta in another order than the settings; "cp_extra" is named by no field; empty values are left out.
  const Json ad = adWith({{"cp_extra", {"x"}},
                          {"cp_area", {"120", "130"}},
                          {"cp__", Json::array()},
                          {"cp_city", {"تهران"}},
                          {"cp_map", {""}}});
  // fieldsBlock is called on its own, with no page, so the HTML text itself can be checked.
  AdPageBody body;
  const QString fields = body.fieldsBlock(ad);
  // City comes before area because the settings list city first, even though post_meta lists area
  // first.
  EXPECT_LT(fields.indexOf("City : تهران"), fields.indexOf("Area : 120"));
  EXPECT_GE(fields.indexOf("City : تهران"), 0);
  // Only the first value of a field with several values is shown: 120, not 130.
  EXPECT_FALSE(fields.contains("130"));
  // cp_extra has no field row, the phone's array is empty, and the map's only value is empty, so
  // none of the three adds a row or a map block.
  EXPECT_FALSE(fields.contains("x</span>"));
  EXPECT_FALSE(fields.contains("تلفن"));
  EXPECT_FALSE(fields.contains("id=\"map\""));
  EXPECT_TRUE(fields.contains("src=\"" + site.url() + "/images/city.png\""));
  EXPECT_FALSE(fields.contains("javascript:"));  // an icon that is no web address shows no picture

  // The last argument picks right to left; only that form adds the 97% width.
  const QString ltr = body.document(fields, "<p>توضیح</p>", false);
  const QString rtl = body.document(fields, "<p>توضیح</p>", true);
  EXPECT_TRUE(ltr.contains("direction: ltr"));
  EXPECT_FALSE(ltr.contains("width: 97%"));
  EXPECT_TRUE(rtl.contains("direction: rtl; background-color: white; width: 97%"));
  EXPECT_TRUE(rtl.contains("a { color: grey; text-decoration: none; }"));
  const QString box = body.descriptionBox();
  // The document ends with the fields, then the description wrapped in an element named by
  // descriptionBox, then the closing tags and two line breaks.
  EXPECT_TRUE(rtl.endsWith(fields + "<" + box + "><p>توضیح</p></" + box + "></body></html><br><br>"));
  // Each body picks its own box name, so two bodies give different names.
  EXPECT_NE(AdPageBody().descriptionBox(), box);
  EXPECT_TRUE(rtl.contains("font-family: \"IRANSansMobileFaNum-Light\"; font-size: 14;"));
}

TEST_F(ShowADTest, SiteTextsGoInAsTextAndPlaceholdersInThemStayAsTheyAre) {
  // addMetaHTML takes the HTML so far, the label, the value and the icon URL, and writes "label :
  // value". Both texts are escaped as text, and placeholders such as #VALUE# or #LABEL# inside
  // them are left as written.
  AdPageBody body;
  const QString html = body.addMetaHTML("", "<b>#VALUE#</b>", "<script>x()</script> \"q\" 100% #LABEL# #ICON#",
                                        "http://icons.test/a.png?x=1&y=\"2\"");
  EXPECT_TRUE(
      html.contains("&lt;b&gt;#VALUE#&lt;/b&gt; : &lt;script&gt;x()&lt;/script&gt; &quot;q&quot; 100% "
                    "#LABEL# #ICON#</span>"));
  // In the icon address, the ampersand becomes &amp; and the quotes are percent-encoded as %22, so
  // the src attribute stays closed.
  EXPECT_TRUE(html.contains("src=\"http://icons.test/a.png?x=1&amp;y=%222%22\""));
  EXPECT_FALSE(html.contains("<script>"));
}

TEST_F(ShowADTest, MapBlockOnlyForAPositionWrittenInCLocaleFormAndEncodedInTheLinks) {
  // Each case gives a location value, whether it should make a map block, and the latitude and
  // longitude expected in the map script.
  struct Case {
    const char* value;
    bool map;
    const char* lat;
    const char* lng;
  };
  // Spaces around parts are trimmed and parts after the second are ignored. So "1,2,3" gives 1 and
  // 2, and "35,7,51,4" gives 35 and 7. A lone number, a non-number, latitude 91, inf and exponent
  // notation give no map.
  for (const Case& c : {Case{"35.7,51.4", true, "35.7", "51.4"}, Case{" 35.7 , 51.4 ,12", true, "35.7", "51.4"},
                        Case{"1,2,3", true, "1", "2"}, Case{"35.7,abc", false, "", ""}, Case{"35.7", false, "", ""},
                        Case{"", false, "", ""}, Case{"91,10", false, "", ""}, Case{"10,inf", false, "", ""},
                        Case{"1e2,0", false, "", ""}, Case{"35,7,51,4", true, "35", "7"}}) {
    SCOPED_TRACE(c.value);
    AdPageBody body;
    const QString html = body.addMetaHTMLMap("before", "جا", c.value, "");
    EXPECT_EQ(body.hasMap(), c.map);
    if (!c.map) {
      // With no map, the HTML passed in comes back unchanged.
      EXPECT_EQ(html, "before");
      continue;
    }
    EXPECT_TRUE(html.contains(QStringLiteral("var pos = {lat: %1, lng: %2};").arg(c.lat, c.lng)));
    // Both map links carry the whole original value, percent-encoded with its spaces and extra
    // parts, not the parsed pair.
    const QString encoded = QString::fromLatin1(QUrl::toPercentEncoding(c.value));
    EXPECT_TRUE(html.contains("/maps/search/?api=1&amp;query=" + encoded + "\""));
    EXPECT_TRUE(html.contains("/maps/dir/?api=1&amp;destination=" + encoded + "\""));
    // The map's script tag carries this body's nonce, and two bodies draw different nonces.
    EXPECT_TRUE(html.contains("nonce=\"" + body.nonce() + "\""));
  }
  EXPECT_NE(AdPageBody().nonce(), AdPageBody().nonce());
}

TEST_F(ShowADTest, PageShowsTheMapWithOneMarkerAndRunsNoScriptOfTheDescription) {
  Json ad = adWith({{"cp_city", {"تهران"}}, {"cp_map", {"35.7,51.4"}}});
  // Three ways to run script: a script tag, an onerror handler and a javascript link. If any ran,
  // the title would read ran.
  ad["post_content"] =
      "<script>document.title = 'ran';</script><img src=\"x.png\" onerror=\"document.title = 'ran'\">"
      "<a href=\"javascript:document.title = 'ran'\">x</a>";
  open(ad);
  ASSERT_TRUE(bodyLoaded());
  // Exactly one marker shows that the map script ran, and ran once.
  ASSERT_TRUE(
      waitUntil([&] { return inPage("document.querySelectorAll('.leaflet-marker-icon').length").toInt() == 1; }));
  // The map element is laid out 200 pixels high.
  EXPECT_EQ(inPage("document.getElementById('map').offsetHeight").toInt(), 200);
  EXPECT_NE(page->content->title(), "ran");
  EXPECT_NE(inPage("document.title").toString(), "ran");
}

TEST_F(ShowADTest, ClickedWebPhoneMessageAndMailLinksGoToTheSystemAndNothingElseLoads) {
  // The recorder keeps every URL the page hands to the system opener.
  UrlOpenerRecorder opener;
  const QList<QUrl> links{QUrl("https://example.org/more?a=1"), QUrl("tel:+989120000000"),
                          QUrl("sms:09120000000?body=hi"),
                          QUrl("mailto:seller@example.org?subject=Hi&attach=/etc/passwd")};
  // The mail goes without the file it names.
  const QList<QUrl> handed{links[0], links[1], links[2], QUrl("mailto:seller@example.org?subject=Hi")};
  Json ad = adWith(Json::object());
  // stackedLinks lays the links out at the points stackedLinkPoint returns. The title shows
  // whether the body was replaced by a navigation.
  ad["post_content"] = ss("<title>ad</title>" + stackedLinks(links));
  open(ad);
  ASSERT_TRUE(bodyLoaded());
  for (int i = 0; i < links.size(); ++i) {
    SCOPED_TRACE(links[i].toString().toStdString());
    // tapWebUntil repeats the tap until the expected URL is recorded, which is why a link may be
    // handed over more than once.
    ASSERT_TRUE(tapWebUntil(page->content, stackedLinkPoint(i), [&] { return opener.opened().contains(handed[i]); }));
  }
  // A slow page may have taken a tap twice, but nothing else went out and the body stayed.
  for (const QUrl& url : opener.opened()) EXPECT_TRUE(handed.contains(url)) << url.toString().toStdString();
  EXPECT_EQ(page->content->title(), "ad");

  const qsizetype tapped = opener.opened().size();
  using T = WebViewNavigationType;
  // Called directly, an upper-case web scheme is still handed over. The call returns false, which
  // keeps the body where it is.
  EXPECT_FALSE(page->handleWebViewLink(QUrl("HTTPS://example.org/"), T::LinkClicked));
  EXPECT_EQ(opener.opened().size(), tapped + 1);
  // None of these is handed over: file, data, ftp and javascript schemes, and any navigation not
  // started by a click, whether by script or by form, even for a tel or web address.
  for (const auto& [url, type] :
       {std::pair{"javascript:alert(1)", T::LinkClicked}, std::pair{"file:///etc/passwd", T::LinkClicked},
        std::pair{"data:text/html,x", T::LinkClicked}, std::pair{"ftp://example.org/x", T::LinkClicked},
        std::pair{"https://example.org/by-script", T::Other}, std::pair{"tel:123", T::Other},
        std::pair{"https://example.org/form", T::FormSubmitted}}) {
    SCOPED_TRACE(url);
    EXPECT_FALSE(page->handleWebViewLink(QUrl(url), type));
  }
  EXPECT_EQ(opener.opened().size(), tapped + 1);
}

TEST_F(ShowADTest, TheDescriptionDrawsOnlyInsideItsOwnBoxAndKeepsItsOrdinaryStyles) {
  // The map turns the page's scripts on, to tell where things are.
  Json ad = adWith({{"cp_city", {"تهران"}}, {"cp_map", {"35.7,51.4"}}});
  // The description holds coloured text, bold and a list. It also holds red blocks aimed at the
  // whole window, the area above its box, and the space after fake closing tags, plus styles that
  // try to hide the fields and the body.
  const QString red = "background: rgb(255, 0, 0)";
  ad["post_content"] = ss(
      "<p id=\"plain\" style=\"color: rgb(0, 128, 0)\">سبز <b id=\"bold\">پررنگ</b></p><ul><li id=\"item\">یک</li></ul>"
      "<div style=\"position: fixed; top: 0; left: 0; width: 100%; height: 100%; z-index: 2147483647; " +
      red +
      "\"></div>"
      "<div style=\"position: absolute; top: -600px; left: 0; width: 100%; height: 600px; " +
      red +
      "\"></div>"
      "<style>.field { visibility: hidden !important; }</style>"
      // End tags that would close a box it could name, and the document, then a style for the whole body.
      "</div></ad-description></body></html><body style=\"visibility: hidden\">"
      "<div style=\"position: fixed; top: 0; left: 0; width: 100%; height: 40px; " +
      red + "\"></div>");
  open(ad);
  ASSERT_TRUE(bodyLoaded());
  ASSERT_TRUE(
      waitUntil([&] { return inPage("document.querySelectorAll('.leaflet-marker-icon').length").toInt() == 1; }));
  // The description's box is the parent of its first paragraph.
  const QRect description = rectOf("document.getElementById('plain').parentElement");
  const QRect field = rectOf("document.querySelector('.field')");
  ASSERT_FALSE(description.isEmpty());
  ASSERT_FALSE(field.isEmpty());

  // The blocks cover the description's box, and nothing above it.
  ASSERT_TRUE(waitUntil([&] { return colourAt(description.center()) == QColor(255, 0, 0); }, 15000));
  // The field row, a point near its corner, the top-left of the body, and a point just above the
  // description must not be red.
  for (const QPoint& p : {field.center(), QPoint(field.left() + 4, field.top() + 4), QPoint(10, 2),
                          QPoint(description.center().x(), description.top() - 3)})
    EXPECT_NE(colourAt(p), QColor(255, 0, 0)) << p.x() << "," << p.y();
  // Neither the injected field style nor the body attribute after the fake closing tags took
  // effect.
  EXPECT_EQ(inPage("getComputedStyle(document.querySelector('.field')).visibility").toString(), "visible");
  EXPECT_EQ(inPage("getComputedStyle(document.body).visibility").toString(), "visible");
  // Its own colours, bold text and lists stay.
  EXPECT_EQ(inPage("getComputedStyle(document.getElementById('plain')).color").toString(), "rgb(0, 128, 0)");
  EXPECT_EQ(inPage("getComputedStyle(document.getElementById('bold')).fontWeight").toString(), "700");
  EXPECT_EQ(inPage("getComputedStyle(document.getElementById('item')).display").toString(), "list-item");
}

TEST_F(ShowADTest, AnAdOfAThousandPicturesFetchesOnlyThoseNextToThePictureShown) {
  // Every n gets the same green picture, and the fake site records the n of each request.
  site.handle("/images/many.png", [](const FakeRequest&) { return picture(Qt::green); });
  constexpr int kPictures = 1000;
  Json ad = adWith(Json::object());
  ad["images"] = Json::array();
  for (int i = 0; i < kPictures; ++i)
    ad["images"].push_back(ss(site.url()) + "/images/many.png?n=" + std::to_string(i));
  open(ad);
  const auto asked = [&] {
    std::set<int> pictures;
    for (const FakeRequest& r : site.requests("/images/many.png")) pictures.insert(std::stoi(r.params.at("n")));
    return pictures;
  };
  // The first slide, a second after the load, shows the second picture; the ones after it are fetched ahead.
  ASSERT_TRUE(waitUntil([&] { return asked().contains(1 + AdPictures::kAhead); }, 10000));
  const std::set<int> seen = asked();
  const int shown = page->slideshow->currentIndex();
  // Every fetched index is within kAhead after the shown picture, or within kBehind of the end,
  // which are the pictures behind the first when the slides wrap around.
  for (const int n : seen)
    EXPECT_TRUE(n <= shown + AdPictures::kAhead || n >= kPictures - AdPictures::kBehind) << n << " with " << shown;
  EXPECT_TRUE(seen.contains(kPictures - 1));  // the one before the first, a swipe back away
  // At no moment did more requests run at once than the image loader's transfer limit.
  EXPECT_LE(site.peakInFlight(), size_t(ImageLoader::kMaxTransfers));
}

TEST_F(ShowADTest, APhoneLinkNothingOnTheMachineTakesIsToldInAToast) {
  // Built with false, the recorder reports that nothing took the URL.
  UrlOpenerRecorder opener(false);
  Json ad = adWith(Json::object());
  ad["post_content"] = ss(stackedLinks({QUrl("tel:09120000000")}));
  open(ad);
  ASSERT_TRUE(bodyLoaded());
  // The URL is still recorded as offered, which ends the tap loop; the page then shows the
  // platform's no-program text for the tel scheme.
  ASSERT_TRUE(tapWebUntil(page->content, stackedLinkPoint(0), [&] { return !opener.opened().isEmpty(); }));
  EXPECT_TRUE(Toast::shownTexts().contains(PlatformText::noProgramFor("tel")));
}

TEST_F(ShowADTest, AFiveMegabyteDescriptionShowsWithTheFields) {
  Json ad = adWith({{"cp_city", {"تهران"}}, {"cp_map", {"35.7,51.4"}}});
  // As a site's editor writes it: more style than text.
  const QString paragraph =
      "<p style=\"margin: 0 0 8px 0; text-align: justify; direction: rtl; font-family: Tahoma, Arial, sans-serif; "
      "font-size: 14px; line-height: 1.8; color: #333333; background-color: transparent; font-weight: normal; "
      "font-style: normal; text-decoration: none; letter-spacing: normal; word-spacing: normal;\">"
      "<span style=\"color: #333333; background-color: transparent;\">متن بلند آگهی، بند پس از بند.</span></p>";
  // The paragraph is repeated just past five mebibytes of UTF-8, between a green block at the
  // start and a red block at the end.
  const QString description = "<div id=\"start\" style=\"height: 100px; background: #00ff00\"></div>" +
                              paragraph.repeated(5 * 1024 * 1024 / paragraph.toUtf8().size() + 1) +
                              "<div id=\"end\" style=\"height: 100px; background: #ff0000\"></div>";
  ASSERT_GT(description.toUtf8().size(), 5 * 1024 * 1024);
  ad["post_content"] = ss(description);
  open(ad);
  ASSERT_TRUE(bodyLoaded(120000));
  // The fields come before the description, so the city row must be present despite the size.
  EXPECT_TRUE(inPage("document.body.textContent.indexOf('شهر : تهران') >= 0").toBool());
  // Drawn, not only laid out: a block shows on the screen where the page puts it.
  const auto drawn = [&](const QString& id, QColor colour) {
    const QVariantList box =
        inPage("var r = document.getElementById('" + id + "').getBoundingClientRect(); [r.left, r.top]").toList();
    if (box.size() != 2) return false;
    const QPoint at(box[0].toInt() + 20, box[1].toInt() + 40);
    const QPoint inScreen = page->content->mapTo(page->crl_view->widget(), at);
    page->crl_view->ensureVisible(inScreen.x(), inScreen.y());
    return waitUntil(
        [&] {
          QWidget* window = page->content->window();
          return window->grab().toImage().pixelColor(page->content->mapTo(window, at)) == colour;
        },
        30000);
  };
  EXPECT_TRUE(drawn("start", QColor(0, 255, 0)));
  // Far taller than any surface the engine draws: the body keeps to the tallest and scrolls to its end.
  EXPECT_GT(page->content->contentHeight(), WebView::kTallest);
  EXPECT_LE(page->content->height(), WebView::kTallest);
  // Scrolling the page itself to its end must bring the red end block onto the screen. The
  // trailing 1 gives the script a plain result.
  inPage("window.scrollTo(0, document.documentElement.scrollHeight); 1");
  EXPECT_TRUE(drawn("end", QColor(255, 0, 0)));
}

TEST_F(ShowADTest, AFieldIconThatFailsToLoadTakesNoPlace) {
  // good.png is a 20 by 20 red picture. garbled.png is served as PNG but holds text, and
  // missing.png has no reply set.
  site.reply("/images/good.png", picture(Qt::red, 0, {20, 20}));
  FakeReply garbled;
  garbled.body = "not a picture";
  garbled.contentType = "image/png";
  site.reply("/images/garbled.png", garbled);
  const std::string base = ss(site.url());
  Json doc = settingsWithFields(base);
  // These replace the fixture's icons: the area's icon now fails to decode and the phone gets the
  // one good icon. The map still has none.
  doc["setting_fields"] = {{"cp_city", {{"icon", base + "/images/missing.png"}}},
                           {"cp_area", {{"icon", base + "/images/garbled.png"}}},
                           {"cp__", {{"icon", base + "/images/good.png"}}}};
  sitedocs::storeSettings(doc);
  // In settings order: the city (no such picture), the map (no icon), the area (no picture), the phone (an icon).
  open(adWith({{"cp_city", {"تهران"}}, {"cp_map", {"35.7,51.4"}}, {"cp_area", {"120"}}, {"cp__", {"0912"}}}));
  ASSERT_TRUE(bodyLoaded());
  // Both failing requests must have happened before the layout is read, or the check could run
  // before either failure.
  ASSERT_TRUE(waitUntil([&] { return site.count("/images/missing.png") && site.count("/images/garbled.png"); }));
  // The edges the labels start from (the right ones, in a right-to-left page), read at one moment: the page's width
  // changes when the screen around it gains its scroll bar.
  const auto labelStarts = [&] {
    QList<double> starts;
    for (const QVariant& v :
         inPage("Array.from(document.querySelectorAll('.field span')).map(s => s.getBoundingClientRect().right)")
             .toList())
      starts.append(v.toDouble());
    return starts;
  };
  // The city's icon is missing and the area's no picture: both as the map, which has none; the phone's shows.
  EXPECT_TRUE(waitUntil([&] {
    const QList<double> at = labelStarts();
    // The first three label edges line up with the map's, which never had an icon. The phone's
    // edge lies at least 20 pixels further left, the width of its icon.
    return at.size() == 4 && at[0] == at[1] && at[2] == at[1] && at[3] <= at[1] - 20;
  })) << QDebug::toString(labelStarts()).toStdString();
  // No broken picture shows in their place.
  EXPECT_EQ(inPage("Array.from(document.querySelectorAll('.field > img')).filter(i => !i.naturalWidth && "
                   "i.getClientRects().length).length")
                .toInt(),
            0);
}

TEST_F(ShowADTest, ASecondAdPageShowsOnlyItsOwnContentAndRunsNoScriptOfTheFirst) {
  const auto markers = [&] { return inPage("document.querySelectorAll('.leaflet-marker-icon').length").toInt(); };
  Json first = adWith({{"cp_city", {"تهران"}}, {"cp_map", {"35.7,51.4"}}});
  first["post_content"] = "<p>FIRST</p>";
  open(first);
  ASSERT_TRUE(bodyLoaded());
  ASSERT_TRUE(waitUntil([&] { return markers() == 1; }));
  // A global variable and a title are left in the first page, to look for in the second.
  inPage("window.leftBehind = 'first'; document.title = 'first'; 1");
  const qint64 renderer = rendererOf(page->content);
  // The first page is popped and deleted before the second opens.
  nav->popViewController(false);
  flushDeletes();

  Json second = adWith({{"cp_map", {"10,20"}}});
  second["ID"] = 43;
  second["post_content"] = "<p>SECOND</p>";
  open(second);
  ASSERT_TRUE(bodyLoaded());
  ASSERT_TRUE(waitUntil([&] { return markers() == 1; }));
  // No renderer to wait for: the first page's serves the second.
  EXPECT_EQ(rendererOf(page->content), renderer);
  const QString html = inPage("document.documentElement.outerHTML").toString();
  EXPECT_TRUE(html.contains("SECOND"));
  EXPECT_TRUE(html.contains("var pos = {lat: 10, lng: 20};"));
  // None of the first ad's text, city or location may appear in the second page's HTML, and its
  // global must be gone.
  for (const char* before : {"FIRST", "تهران", "35.7"}) EXPECT_FALSE(html.contains(before)) << before;
  EXPECT_EQ(inPage("typeof window.leftBehind").toString(), "undefined");
  EXPECT_NE(page->content->title(), "first");
  nav->popViewController(false);
  flushDeletes();

  // After two pages with scripts, one without a map has them off.
  open(adWith(Json::object()));
  ASSERT_TRUE(bodyLoaded());
  // The third ad has no map, so its body has JavaScript off, even after two pages that had it on.
  EXPECT_FALSE(page->content->javaScriptEnabled());
}

TEST_F(ShowADTest, TheWheelOverTheBodyScrollsTheWholePage) {
  Json ad = adWith(Json::object());
  // The body is 3000 pixels tall, so the outer scroll area's range must exceed 2000 before the
  // wheel is sent.
  ad["post_content"] = "<div style=\"height: 3000px\">long</div>";
  open(ad);
  ASSERT_TRUE(bodyLoaded());
  ASSERT_TRUE(waitUntil([&] { return page->crl_view->verticalScrollBar()->maximum() > 2000; }));
  // The wheel goes to the widget under a point of the body, the engine's child if there is one,
  // and the outer area must scroll, so the body does not swallow the wheel.
  QWidget* inner = page->content->childAt(20, 20);
  wheelNotches(inner ? inner : page->content, -3);
  EXPECT_GT(page->crl_view->verticalScrollBar()->value(), 0);
}

TEST_F(ShowADTest, PageShowsTitleCategoryTimeFavouriteAndCallStateAndHidesOwnerButtons) {
  Json stored = sitedocs::ad(42);
  stored["ID"] = "42";  // an ID as text matches the number
  // The favourites store holds ad 42 under a text ID, so the page for numeric ID 42 shows as a
  // favourite.
  FavStore().add(stored);
  // A phone number enables calling. This is not the user's own ad, so there are no bar buttons and
  // removal is off.
  open(adWith({{"cp__", {"09120000000"}}}));
  EXPECT_EQ(page->lbl_title->text(), "آگهی 42");
  EXPECT_EQ(page->title(), "آگهی 42");
  EXPECT_EQ(page->lbl_cat->text(), "املاک");
  EXPECT_FALSE(page->lbl_time->text().isEmpty());
  EXPECT_TRUE(page->btn_fav->isChecked());
  EXPECT_TRUE(page->btn_call->isEnabled());
  EXPECT_TRUE(page->navigationItem()->rightBarButtonItems().isEmpty());
  EXPECT_FALSE(page->btn_remove->isEnabled());

  // An empty phone, a phone with no values, or no phone field all leave calling off. Ad 7 is the
  // user's own, is not a favourite, and has a post_date that shows no time. Its page gets four bar
  // buttons and removal enabled.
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

  // An edit that gives the ad a number makes it callable, and one that takes it away, not.
  page->applyAD(adWith({{"cp__", {"09120000000"}}}));
  EXPECT_TRUE(page->btn_call->isEnabled());
  page->applyAD(adWith({{"cp__", {""}}}));
  EXPECT_FALSE(page->btn_call->isEnabled());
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
  // Each slide stays 4 seconds and the transition takes half a second.
  EXPECT_DOUBLE_EQ(page->slideshow->delay(), 4.0);
  EXPECT_DOUBLE_EQ(page->slideshow->transitionDuration(), 0.5);
  // The first slide must show the red picture before the state is checked. The state is 0 until
  // the slider starts and 1 once it has moved to the second slide.
  ASSERT_TRUE(waitUntil([&] { return page->slideshow->imageForPosition(0).toImage().pixelColor(5, 5) == Qt::red; }));
  EXPECT_EQ(page->slideshow->state(), 0);
  ASSERT_TRUE(waitUntil([&] { return page->slideshow->currentIndex() == 1; }, 2000));
  EXPECT_EQ(page->slideshow->state(), 1);

  // Closed before its second, the slider never starts.
  open(ad);
  // A guarded pointer, because popping may delete the reel; a deleted reel counts as not started.
  QPointer<PhotoReel> reel = page->slideshow;
  nav->popViewController(false);
  // The wait runs half a second past the start delay and must fail.
  EXPECT_FALSE(waitUntil([&] { return reel && reel->state() == 1; }, VCShowAD::kSliderStartMs + 500));

  // Null, an empty text, an empty array and a number all count as no pictures. Each shows the
  // no-picture image instead of the slider.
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
