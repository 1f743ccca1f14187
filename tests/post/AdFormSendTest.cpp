// What the ad form sends and what follows each reply.
#include <QGeoCoordinate>
#include <atomic>
#include <mutex>

#include "AdFormFixture.h"
#include "core/UserRecord.h"
#include "core/UserSetting.h"
#include "platform/BusyIndicator.h"
#include "platform/DropDownChooser.h"

namespace {

class AdFormSendTest : public AdFormFixture {
 protected:
  void SetUp() override {
    AdFormFixture::SetUp();
    site.reply("tarvex_img", R"({"error":1})");
  }

  void priced() {
    doc["cp_options"]["charge_ads"] = "yes";
    doc["cp_options"]["price_scheme"] = "single";
    doc["cp_options"]["sys_feat_price"] = "500";
    doc["single_price"] = Json::array({{{"id", "1"}, {"pack_name", "رایگان"}, {"price", "0"}},
                                       {{"id", "2"}, {"pack_name", "برنزی"}, {"price", "100"}}});
  }
  void choosePackage(int index) {
    form->pkgChooser->setSelectedIndex(index);
    emit form->pkgChooser->valueChanged();
  }
  bool busy() const { return form->loding->isAnimating(); }
  static FakeReply answer(const std::string& body) {
    FakeReply reply;
    reply.body = body;
    return reply;
  }
};

TEST_F(AdFormSendTest, SignedInUserWithoutPicturesSendsOneRequestAndIsToldAboutTheReview) {
  site.reply("tarvex_send_ads_cf", R"({"post_id": 31, "order_id": -1})");
  logIn();
  open();
  fillRequired();
  view<CVCheckBox>("cp_features")->add2Selected("a");
  view<CVCheckBox>("cp_features")->add2Selected("b");
  CVMap* map = view<CVMap>("cp_map");
  ASSERT_NE(map, nullptr);  // a text box named as the map field
  map->didTapAtCoordinate(map->mapView, QGeoCoordinate(35.7, 51.4));
  view<CVTextArea>("post_content")->txt_value->setPlainText("خوب");
  send();
  ASSERT_TRUE(toasted("آگهی شما ثبت و پس از بازبینی منتشر خواهد شد"));
  EXPECT_TRUE(closed());
  ASSERT_EQ(site.requests().size(), 1u);
  const Json in = site.requests("tarvex_send_ads_cf").at(0).in;
  EXPECT_EQ(in,
            (Json{{"user", "5"},
                  {"cats", "11"},
                  {"title", "میز"},
                  {"desc", "خوب"},
                  {"meta",
                   {{"cp_city", "مشهد"}, {"cp_features", "a,b"}, {"cp_map", "35.700000,51.400000"}, {"cp_price", ""}}},
                  {"featured", ""},
                  {"single", ""},
                  {"category", ""}}));
}

TEST_F(AdFormSendTest, TitleTypedAsTextAreaGoesIntoMetaAndAMapWithoutPositionIsLeftOut) {
  doc["cp_ad_fields"][0]["field_type"] = "text area";
  site.reply("tarvex_send_ads_cf", R"({"post_id": 31, "order_id": -1})");
  logIn();
  open();
  view<CVTextArea>("post_title")->txt_value->setPlainText("میز");
  fillRequired(false, true);
  send();
  ASSERT_TRUE(closed());
  const Json in = site.requests("tarvex_send_ads_cf").at(0).in;
  EXPECT_FALSE(in.contains("title"));
  EXPECT_EQ(in["meta"]["post_title"], "میز");
  EXPECT_FALSE(in["meta"].contains("cp_map"));
}

TEST_F(AdFormSendTest, GuestIsRegisteredFirstUnlessTheSiteKnowsTheAddress) {
  site.reply("tarvex_register_without_password", R"({"result": {"status": -1, "msg": ""}})");
  open();
  fillRequired();
  form->txt_email->setText("sara@example.com");
  send();
  ASSERT_TRUE(toasted("ایمیل وارد شده قبلا ثبت شده است ٬ لطفا از قسمت پروفایل وارد شوید"));
  EXPECT_EQ(site.requests("tarvex_register_without_password").at(0).in, (Json{{"email", "sara@example.com"}}));
  EXPECT_EQ(site.count("tarvex_send_ads_cf"), 0u);
  EXPECT_EQ(PrefSetting().ReadKey("has_login"), "N/A");
  EXPECT_TRUE(form->btn_send->isEnabled());
  EXPECT_FALSE(busy());

  // A reply with no word of its own: the user is told, and may send again.
  FakeReply silent;
  silent.status = 502;
  site.reply("tarvex_register_without_password", silent);
  Toast::clearShownTexts();
  send();
  ASSERT_TRUE(toasted("خطایی رخ داده است"));
  EXPECT_TRUE(form->btn_send->isEnabled());

  site.reply("tarvex_register_without_password",
             R"({"result": {"status": 1, "user": {"id": 77, "username": "sara", "pass": "p+1"}, "msg": ""}})");
  site.reply("tarvex_send_ads_cf", R"({"post_id": 31, "order_id": -1})");
  send();
  ASSERT_TRUE(closed());
  EXPECT_TRUE(Toast::shownTexts().contains("حساب کاربری شما ایجاد و رمز عبور به ایمیل شما ارسال گردید"));
  EXPECT_EQ(site.requests("tarvex_send_ads_cf").at(0).in["user"], "77");
  EXPECT_EQ(PrefSetting().ReadKey("has_login"), "YES");
  EXPECT_EQ(json::number(UserRecord::load(), "id"), 77);
  EXPECT_FALSE(PrefSetting().ReadDicKey("user_data").contains("pass"));
  EXPECT_EQ(UserSetting().getUsername(), "sara");
  EXPECT_EQ(UserSetting().getPassword(), "p+1");
}

TEST_F(AdFormSendTest, PicturesGoToTheNewAdAndTheFormFinishesAfterTheLast) {
  site.reply("tarvex_send_ads_cf", R"({"post_id": 31, "order_id": -1})");
  std::atomic<int> arrived{0};
  std::atomic<bool> release{false};
  site.handle("tarvex_img", [&](const FakeRequest&) {
    if (++arrived == 3)
      while (!release) std::this_thread::yield();
    return answer(R"({"error":1})");
  });
  logIn();
  open();
  for (int i = 0; i < 3; ++i) addPicture();
  fillRequired();
  send();
  ASSERT_TRUE(site.waitForRequests(4));
  for (const FakeRequest& r : site.requests("tarvex_img")) {
    EXPECT_EQ(r.in["post"], 31);
    EXPECT_EQ(r.in["img_id"], "");
  }
  EXPECT_EQ(nav->topViewController(), form);
  EXPECT_TRUE(busy());
  release = true;
  EXPECT_TRUE(closed());
  EXPECT_TRUE(Toast::shownTexts().contains("آگهی شما ثبت و پس از بازبینی منتشر خواهد شد"));
}

TEST_F(AdFormSendTest, PaymentFollowsAnOrderWithSomethingPricedChosen) {
  struct Case {
    const char* reply;
    bool featured;
    int package;
    bool pays;
  };
  const Case cases[] = {
      {R"({"post_id": 31, "order_id": -1})", false, 1, false}, {R"({"post_id": 31, "order_id": 7})", true, 0, true},
      {R"({"post_id": 31, "order_id": 7})", false, 0, false},  {R"({"post_id": 31, "order_id": 7})", false, 1, true},
      {R"({"post_id": 31, "order_id": 0})", true, 1, false},   {R"({"post_id": 31})", true, 1, false},
  };
  priced();
  logIn();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.reply) + (c.featured ? " featured" : "") + " package " + std::to_string(c.package));
    Storyboard::main().clearPerformed();
    site.clearRequests();
    site.reply("tarvex_send_ads_cf", c.reply);
    open();
    fillRequired();
    form->chkFeat->setOn(c.featured);
    choosePackage(c.package);
    send();
    if (c.pays) {
      ASSERT_TRUE(waitUntil([&] { return nav->topViewController() != form; }));
      EXPECT_EQ(Storyboard::main().performedIdentifiers(), QStringList{"goOrderDetail"});
      EXPECT_EQ(nav->topViewController()->property("order_id").toInt(), 7);
      EXPECT_EQ(nav->topViewController()->property("ad_id").toInt(), 31);
    } else {
      EXPECT_TRUE(closed());
      EXPECT_TRUE(Storyboard::main().performedIdentifiers().isEmpty());
    }
    const Json in = site.requests("tarvex_send_ads_cf").at(0).in;
    EXPECT_EQ(in["featured"], c.featured ? "1" : "");
    EXPECT_EQ(in["single"], c.package == 1 ? "2" : "1");
  }
}

TEST_F(AdFormSendTest, AdReplyWithoutAnAdIdKeepsTheFormForAnotherTry) {
  logIn();
  for (const char* reply : {R"({"post_id": 0, "order_id": 7})", "{}", "<html>error</html>"}) {
    SCOPED_TRACE(reply);
    Toast::clearShownTexts();
    site.clearRequests();
    site.reply("tarvex_send_ads_cf", reply);
    open();
    addPicture();
    fillRequired();
    send();
    ASSERT_TRUE(toasted("خطایی رخ داده است"));
    EXPECT_EQ(site.count("tarvex_img"), 0u);
    EXPECT_EQ(nav->topViewController(), form);
    EXPECT_FALSE(busy());
    EXPECT_EQ(form->view_pic->count(), 1);
    EXPECT_EQ(view<CVTextBox>("post_title")->text(), "میز");

    site.reply("tarvex_send_ads_cf", R"({"post_id": 31, "order_id": -1})");
    send();
    EXPECT_TRUE(closed());
    EXPECT_EQ(site.count("tarvex_send_ads_cf"), 2u);
    EXPECT_EQ(site.requests("tarvex_img").at(0).in["post"], 31);
  }
}

TEST_F(AdFormSendTest, PicturesThatFailAreSentAgainToTheSameAd) {
  site.reply("tarvex_send_ads_cf", R"({"post_id": 31, "order_id": -1})");
  std::mutex mutex;
  Json failedImage;
  site.handle("tarvex_img", [&](const FakeRequest& r) {
    // The first upload fails; the others succeed, blanks and all.
    std::lock_guard lock(mutex);
    if (!failedImage.is_null()) return answer(R"({ "error" : 1 })");
    failedImage = r.in["image"];
    return answer(R"({"error":0})");
  });
  logIn();
  open();
  addPicture({400, 300}, Qt::red);
  addPicture({400, 300}, Qt::blue);
  fillRequired();
  send();
  ASSERT_TRUE(toasted("1 تصویر ارسال نشد، برای ارسال دوباره دکمه ارسال را بزنید"));
  EXPECT_EQ(nav->topViewController(), form);
  EXPECT_FALSE(busy());
  EXPECT_TRUE(form->btn_send->isEnabled());
  // The stored picture can no longer be removed; the one that failed still can.
  EXPECT_EQ(form->view_pic->unsent().size(), 1);

  send();
  ASSERT_TRUE(closed());
  EXPECT_EQ(site.count("tarvex_send_ads_cf"), 1u);
  const auto uploads = site.requests("tarvex_img");
  ASSERT_EQ(uploads.size(), 3u);
  EXPECT_EQ(uploads[2].in["post"], 31);
  std::lock_guard lock(mutex);
  EXPECT_EQ(uploads[2].in["image"], failedImage);
}

TEST_F(AdFormSendTest, UploadThatNeverAnswersEndsAtItsTimeLimit) {
  site.reply("tarvex_send_ads_cf", R"({"post_id": 31, "order_id": -1})");
  site.noReply("tarvex_img");
  logIn();
  open();
  form->uploads.setTimeLimitMs(200);
  addPicture();
  fillRequired();
  send();
  ASSERT_TRUE(toasted("1 تصویر ارسال نشد، برای ارسال دوباره دکمه ارسال را بزنید"));
  EXPECT_FALSE(busy());
  EXPECT_EQ(nav->topViewController(), form);
  site.reply("tarvex_img", R"({"error":1})");
  send();
  EXPECT_TRUE(closed());
  EXPECT_EQ(site.count("tarvex_send_ads_cf"), 1u);
}

TEST_F(AdFormSendTest, DoubleTapOnSendMakesOneAd) {
  site.reply("tarvex_send_ads_cf", R"({"post_id": 31, "order_id": -1})", 100);
  logIn();
  open();
  fillRequired();
  send();
  EXPECT_FALSE(form->btn_send->isEnabled());
  send();
  ASSERT_TRUE(closed());
  EXPECT_EQ(site.count("tarvex_send_ads_cf"), 1u);
}

TEST_F(AdFormSendTest, EditOpensFilledAndSendsTheChangesToTheAd) {
  site.reply("tarvex_edit_ads_cf", R"({"post_id": 42, "order_id": -1})");
  logIn();
  const Json ad = {
      {"ID", "42"},
      {"cat_id", "11"},
      {"post_title", "میز کهنه"},
      {"post_content", "شرح"},
      {"images", Json::array({site.url().toStdString() + "/images/a.jpg"})},
      {"post_meta",
       {{"cp_city", {"اصفهان"}}, {"cp_features", {"a", "c"}}, {"cp_map", {"35.7,51.4"}}, {"cp_price", {"900"}}}}};
  open(ad);
  EXPECT_EQ(view<CVTextBox>("post_title")->text(), "میز کهنه");
  EXPECT_EQ(view<CVTextArea>("post_content")->text(), "شرح");
  EXPECT_EQ(view<CVSelectValue>("cp_city")->str_selected_value, "اصفهان");
  EXPECT_EQ(view<CVCheckBox>("cp_features")->arr_selected, (QStringList{"a", "c"}));
  EXPECT_EQ(view<CVMap>("cp_map")->str_value.value_or(""), "35.700000,51.400000");
  EXPECT_EQ(form->view_pic->count(), 1);
  EXPECT_TRUE(form->view_pic->unsent().isEmpty());

  view<CVTextBox>("post_title")->txt_value->setText("میز نو");
  addPicture();
  form->btnChkAccept->setOn(true);
  send();
  ASSERT_TRUE(closed());
  EXPECT_EQ(site.count("tarvex_send_ads_cf"), 0u);
  const Json in = site.requests("tarvex_edit_ads_cf").at(0).in;
  EXPECT_EQ(in["id"], 42);
  EXPECT_EQ(in["cats"], "11");
  EXPECT_EQ(in["title"], "میز نو");
  EXPECT_EQ(in["meta"]["cp_features"], "a,c");
  EXPECT_EQ(in["meta"]["cp_price"], "900");
  ASSERT_EQ(site.count("tarvex_img"), 1u);
  EXPECT_EQ(site.requests("tarvex_img").at(0).in["post"], 42);
}

}  // namespace
