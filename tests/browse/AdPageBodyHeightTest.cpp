#include <gtest/gtest.h>

#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineView>
#include <memory>
#include <optional>

#include "AppFixture.h"
#include "SilentHost.h"
#include "SiteDocs.h"
#include "Wait.h"
#include "browse/BrowseScreens.h"
#include "browse/VCShowAD.h"
#include "i18n/m_ml_Setting.h"
#include "platform/NavigationController.h"
#include "platform/Storyboard.h"
#include "platform/WebView.h"

namespace {

// The ad page's body is as tall as what it holds, so the screen shows the fields and the description whole.
class AdPageBodyHeightTest : public AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    registerBrowseScreens(Storyboard::main());
    Json doc = sitedocs::settings();
    doc["app_setting"]["str_map_field"] = "cp_map";
    doc["cp_ad_fields"] = Json::array(
        {{{"field_name", "cp_city"}, {"field_label", "شهر"}}, {{"field_name", "cp_area"}, {"field_label", "متراژ"}}});
    sitedocs::storeSettings(doc);
  }

  static Json adWith(const std::string& description) {
    Json ad = sitedocs::ad(42);
    ad["post_content"] = description;
    ad["post_meta"] = {{"cp_city", {"تهران"}}, {"cp_area", {"120"}}};
    return ad;
  }

  void open(const Json& ad) {
    page = new VCShowAD();
    page->setStoryboardIdentifier("VCShowAD");
    page->setAD(ad);
    finished = 0;
    QObject::connect(page, &VCShowAD::bodyDidFinishLoad, [this] { ++finished; });
    nav = showInNavigation(new ViewController());
    nav->pushViewController(page, false);
  }

  // What a script reads in the body, in the application's own world: the body runs no script of its own without a map.
  QVariant inBody(const QString& script) {
    auto answer = std::make_shared<std::optional<QVariant>>();
    page->content->findChild<QWebEngineView*>()->page()->runJavaScript(
        script, QWebEngineScript::ApplicationWorld, [answer](const QVariant& value) { *answer = value; });
    waitUntil([&] { return answer->has_value(); });
    return answer->value_or(QVariant());
  }
  // Where the description's last line ends in the body, in the body's own pixels; -1 before it is laid out.
  int descriptionBottom() {
    return inBody("var e = document.getElementById('end'); e ? e.getBoundingClientRect().bottom : -1").toInt();
  }
  bool showsWhole() {
    const int bottom = descriptionBottom();
    return bottom > 0 && page->content->height() >= bottom;
  }

  VCShowAD* page = nullptr;
  NavigationController* nav = nullptr;
  int finished = 0;
};

TEST_F(AdPageBodyHeightTest, TheFieldsAndDescriptionShowWhileAPictureOfTheDescriptionNeverArrives) {
  SilentHost silent;
  for (const bool rtl : {true, false}) {
    SCOPED_TRACE(rtl ? "right to left" : "left to right");
    if (rtl)
      m_ml_Setting().setLang("fa", 0, "rtl");
    else
      m_ml_Setting().setLang("en", 2, "ltr");
    const int connections = silent.connections();
    open(adWith("<p>" + std::string(40, 'x') + "</p><p><img src=\"" + ss(silent.url()) + "/photo" +
                std::to_string(connections) + ".jpg\"></p><p id=\"end\" style=\"height: 400px\">end</p>"));
    ASSERT_TRUE(waitUntil([&] { return silent.connections() > connections && showsWhole(); }))
        << page->content->height() << " " << descriptionBottom();
    EXPECT_TRUE(inBody("document.body.textContent.indexOf('120') >= 0").toBool());
    EXPECT_EQ(finished, 0);  // the picture is still on its way
  }
}

TEST_F(AdPageBodyHeightTest, TheSameAdShownAgainAfterAnEditShowsWhole) {
  const Json ad = adWith("<p id=\"end\" style=\"height: 300px\">شرح</p>");
  open(ad);
  ASSERT_TRUE(waitUntil([&] { return finished > 0 && showsWhole(); }, 15000));
  // The edit saved with no change: the same body again, as tall as before.
  page->applyAD(ad);
  ASSERT_TRUE(waitUntil([&] { return finished > 1; }, 15000));
  EXPECT_TRUE(waitUntil([&] { return showsWhole(); })) << page->content->height() << " " << descriptionBottom();
}

}  // namespace
