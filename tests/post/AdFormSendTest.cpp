// What the ad form sends and what follows each reply.
#include <QGeoCoordinate>
#include <atomic>
#include <map>
#include <mutex>
#include <set>

#include "AdFormFixture.h"
#include "PageText.h"
#include "ReplyGate.h"
#include "browse/BrowseScreens.h"
#include "browse/VCShowAD.h"
#include "core/UserRecord.h"
#include "core/UserSetting.h"
#include "i18n/m_ml_Dic.h"
#include "i18n/m_ml_Setting.h"
#include "platform/BarButtonItem.h"
#include "platform/BusyIndicator.h"
#include "platform/SecretStore.h"
#include "post/PictureUploadBatch.h"

namespace {

// Tests of what the ad form posts to the site and what happens after each reply. In these tests an
// upload reply of {"error":1} means the picture was stored and {"error":0} means it was refused.
// Helpers either change how uploads are answered or run the usual signed-in send.
class AdFormSendTest : public AdFormFixture {
 protected:
  void SetUp() override {
    AdFormFixture::SetUp();
    // By default every picture upload is stored. Tests that need a refused or held upload replace
    // this handler.
    site.reply("tarvex_img", R"({"error":1})");
  }

  void TearDown() override {
    // The time limit is class-wide and one test lowers it to 200, so it is put back to the default
    // here, before it can carry into later tests.
    PictureUploadBatch::setTimeLimitMs(PictureUploadBatch::kTimeLimitMs);
    AdFormFixture::TearDown();
  }

  // The form counts as busy while its loding indicator is animating.
  bool busy() const { return form->loding->isAnimating(); }
  static FakeReply answer(const std::string& body) {
    FakeReply reply;
    reply.body = body;
    return reply;
  }
  // Uploads held at the gate, then stored.
  void holdUploads(ReplyGate& gate) {
    site.handle("tarvex_img", [&gate](const FakeRequest&) {
      gate.wait();
      return answer(R"({"error":1})");
    });
  }
  // isVisibleTo is checked against the picture strip, so the result depends only on the button's
  // own state and not on whether the window is on screen.
  bool removable(int slot) const { return form->view_pic->removeButton(slot)->isVisibleTo(form->view_pic); }
  // A signed-in user sends the form with pictures of these colours.
  void sendSignedIn(const QList<QColor>& pictures) {
    // Order matters: the user is logged in before the form opens, pictures are added before the
    // required fields are filled, and send comes last.
    logIn();
    open();
    for (const QColor& color : pictures) addPicture({400, 300}, color);
    fillRequired();
    send();
  }
  // The same with pictures of one colour; the first upload to arrive is refused, every later one stored.
  void sendWithFirstUploadRefused(int pictures) {
    // The ad is always accepted as post 31, with no order to pay for.
    site.reply("tarvex_send_ads_cf", R"({"post_id": 31, "order_id": -1})");
    site.handle("tarvex_img", [this](const FakeRequest&) {
      // The post-increment means only the call that sees 0 gets {"error":0}, the refusal. The
      // counter is atomic because uploads may be answered on several threads.
      return answer(uploadsSeen++ == 0 ? R"({"error":0})" : R"({"error":1})");
    });
    // The list holds n copies of one colour, so every picked photo has the same bytes. The tests
    // that use this check that identical photos are still separate pictures.
    sendSignedIn(QList<QColor>(pictures, Qt::darkCyan));
  }

  std::atomic<int> uploadsSeen{0};

  // The toast shown once an ad is taken and nothing is left to pay.
  const QString kReview = QStringLiteral("آگهی شما ثبت و پس از بازبینی منتشر خواهد شد");
};

// The whole ad request is checked. The user id from the stored record goes as the string "5", and
// the category as "11". Every field except title and content goes under meta. The checkbox choices
// are joined with commas ("a,b"), and the map tap is written with six decimals. The empty price is
// still sent as "". Featured, single and category are empty because nothing is priced.
TEST_F(AdFormSendTest, SignedInUserWithoutPicturesSendsOneRequestAndIsToldAboutTheReview) {
  site.reply("tarvex_send_ads_cf", R"({"post_id": 31, "order_id": -1})");
  logIn();
  open();
  fillRequired();
  view<CVCheckBox>("cp_features")->add2Selected("a");
  view<CVCheckBox>("cp_features")->add2Selected("b");
  CVMap* map = view<CVMap>("cp_map");
  // view() returns null when the cast fails, so the test stops here rather than dereferencing it.
  ASSERT_NE(map, nullptr);  // a text box named as the map field
  // A tap at 35.7, 51.4 is expected back as "35.700000,51.400000".
  map->didTapAtCoordinate(map->mapView, QGeoCoordinate(35.7, 51.4));
  view<CVTextArea>("post_content")->txt_value->setPlainText("خوب");
  send();
  ASSERT_TRUE(toasted("آگهی شما ثبت و پس از بازبینی منتشر خواهد شد"));
  EXPECT_TRUE(closed());
  // The only request is the ad itself: there is no registration because the user is logged in, and
  // no upload because there are no pictures.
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

// When the title field is a text area, its value goes under meta keyed by post_title instead of
// the top-level "title". A map that was never tapped is left out of meta altogether, unlike the
// empty price.
TEST_F(AdFormSendTest, TitleTypedAsTextAreaGoesIntoMetaAndAMapWithoutPositionIsLeftOut) {
  // Index 0 is post_title because the fixture lists the fields in id order.
  doc["cp_ad_fields"][0]["field_type"] = "text area";
  site.reply("tarvex_send_ads_cf", R"({"post_id": 31, "order_id": -1})");
  logIn();
  open();
  view<CVTextArea>("post_title")->txt_value->setPlainText("میز");
  // The title is skipped here, since view<CVTextBox> would give null for a text area.
  fillRequired(false, true);
  send();
  ASSERT_TRUE(closed());
  const Json in = site.requests("tarvex_send_ads_cf").at(0).in;
  EXPECT_FALSE(in.contains("title"));
  EXPECT_EQ(in["meta"]["post_title"], "میز");
  EXPECT_FALSE(in["meta"].contains("cp_map"));
}

// A guest is registered by email before the ad is sent. A status of -1 means the address is
// already known. In that case no ad is sent, the login flag stays "N/A", and the form is ready to
// send again.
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
  // A 502 reply with no body still ends in the general error toast, and send is enabled again.
  silent.status = 502;
  site.reply("tarvex_register_without_password", silent);
  // The shown texts are cleared so that the toast check below matches a toast from this send only.
  Toast::clearShownTexts();
  send();
  ASSERT_TRUE(toasted("خطایی رخ داده است"));
  EXPECT_TRUE(form->btn_send->isEnabled());

  // Status 1 with a user signs the guest in. The new id 77 goes into the ad, the password is kept
  // through UserSetting, and it is dropped from the stored user_data.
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

// The sign-in store refuses every read and write, and the record of user 5 stays in place. Even
// so, both ad requests carry the new id 77, and registration happens only once across the retry.
TEST_F(AdFormSendTest, AGuestWhoseSignInCannotBeKeptStillPostsUnderTheNewAccount) {
  // A secret store that keeps nothing: the sign-in is not stored, the previous user's record stays.
  struct KeepsNothing : SecretStore {
    bool read(const QString&, QString*) override { return false; }
    bool write(const QString&, const QString&) override { return false; }
    void remove(const QString&) override {}
  };
  UserRecord::store({{"id", 5}, {"username", "earlier"}});
  SecretStore::setShared(std::make_unique<KeepsNothing>());
  site.reply("tarvex_register_without_password",
             R"({"result": {"status": 1, "user": {"id": 77, "username": "sara", "pass": "p+1"}, "msg": ""}})");
  // The first ad reply cannot be read, so the form is sent again.
  site.reply("tarvex_send_ads_cf", "<html>busy</html>");
  open();
  fillRequired();
  form->txt_email->setText("sara@example.com");
  send();
  ASSERT_TRUE(toasted("خطایی رخ داده است"));
  site.reply("tarvex_send_ads_cf", R"({"post_id": 31, "order_id": -1})");
  send();
  ASSERT_TRUE(closed());
  EXPECT_EQ(site.count("tarvex_register_without_password"), 1u);
  const auto ads = site.requests("tarvex_send_ads_cf");
  ASSERT_EQ(ads.size(), 2u);
  for (const FakeRequest& ad : ads) EXPECT_EQ(ad.in["user"], "77");
}

// Four requests are awaited: the ad and three uploads. Every upload is addressed to post 31 from
// the ad reply, with an empty img_id. While the third upload is held, the form stays on top and
// busy; it closes only after that upload is released.
TEST_F(AdFormSendTest, PicturesGoToTheNewAdAndTheFormFinishesAfterTheLast) {
  site.reply("tarvex_send_ads_cf", R"({"post_id": 31, "order_id": -1})");
  std::atomic<int> arrived{0};
  std::atomic<bool> release{false};
  site.handle("tarvex_img", [&](const FakeRequest&) {
    // Only the third upload to arrive spins until release, so the other two answer at once.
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

// Each case gives an ad reply, whether featured is on and which package is chosen, and whether
// payment follows. Payment happens only with order id 7 together with a priced choice: featured
// (500) or the package priced 100. Order id 0, order id -1, a missing order id, or the free
// package with nothing featured all close the form instead. Package index 0 is sent as single "1"
// and index 1 as "2".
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
    // open() builds a fresh root and stack for each case, so only the performed segues and the
    // recorded requests need resetting.
    Storyboard::main().clearPerformed();
    site.clearRequests();
    site.reply("tarvex_send_ads_cf", c.reply);
    open();
    fillRequired();
    form->chkFeat->setOn(c.featured);
    choosePackage(c.package);
    send();
    if (c.pays) {
      // The order screen is pushed over the form, so the test waits for the form to leave the top
      // of the stack.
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

// Three replies count as failures: post_id 0, an empty object, and HTML. With no ad id, no picture
// is uploaded, and the form keeps its picture, its title and an idle indicator. The resend then
// posts the ad again, so there are two ad requests, and the upload goes to the new id 31.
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

// The first upload is refused and its image bytes are recorded; every later one is stored. The
// resend makes no new ad and uploads only the refused picture again. That gives three uploads, the
// third with the same bytes and post 31.
TEST_F(AdFormSendTest, PicturesThatFailAreSentAgainToTheSameAd) {
  site.reply("tarvex_send_ads_cf", R"({"post_id": 31, "order_id": -1})");
  std::mutex mutex;
  Json failedImage;
  site.handle("tarvex_img", [&](const FakeRequest& r) {
    // The first upload fails; the others succeed, blanks and all.
    std::lock_guard lock(mutex);
    // Once an image has been recorded, every later upload is answered as stored. The spaced JSON
    // checks that the reply is parsed rather than compared as text.
    if (!failedImage.is_null()) return answer(R"({ "error" : 1 })");
    failedImage = r.in["image"];
    return answer(R"({"error":0})");
  });
  sendSignedIn({Qt::red, Qt::blue});
  ASSERT_TRUE(toasted("1 تصویر ارسال نشد، برای ارسال دوباره دکمه ارسال را بزنید"));
  EXPECT_EQ(nav->topViewController(), form);
  EXPECT_FALSE(busy());
  EXPECT_TRUE(form->btn_send->isEnabled());
  // The stored picture can no longer be removed; the one that failed still can.
  EXPECT_NE(form->view_pic->removeButton(0)->isVisibleTo(form->view_pic),
            form->view_pic->removeButton(1)->isVisibleTo(form->view_pic));

  send();
  ASSERT_TRUE(closed());
  EXPECT_EQ(site.count("tarvex_send_ads_cf"), 1u);
  const auto uploads = site.requests("tarvex_img");
  ASSERT_EQ(uploads.size(), 3u);
  EXPECT_EQ(uploads[2].in["post"], 31);
  // The handler writes failedImage under this mutex, so it is locked before failedImage is read.
  std::lock_guard lock(mutex);
  EXPECT_EQ(uploads[2].in["image"], failedImage);
}

TEST_F(AdFormSendTest, TheFailedPicturesToastReadsInTheInterfaceLanguage) {
  // Language id 2 gets an English form of the failure toast. Its %@ is replaced by the number of
  // failed pictures, which is 2 here.
  m_ml_Dic().updateDic(qs(sitedocs::translations(
      2, {{"%@ تصویر ارسال نشد، برای ارسال دوباره دکمه ارسال را بزنید", "%@ pictures were not sent; tap send to try again"}})
                              .dump()));
  m_ml_Setting().setLang("en", 2, "ltr");
  site.reply("tarvex_send_ads_cf", R"({"post_id": 31, "order_id": -1})");
  // Every upload is refused, so both pictures count as failed.
  site.reply("tarvex_img", R"({"error":0})");  // refused
  logIn();
  open();
  addPicture({400, 300}, Qt::red);
  addPicture({400, 300}, Qt::blue);
  fillRequired();
  send();
  ASSERT_TRUE(toasted("2 pictures were not sent; tap send to try again"));
}

// Uploads get no reply at all. The 200 ms limit ends the upload as a failure, and the form becomes
// idle again. After uploads are stored, the resend finishes without a second ad.
TEST_F(AdFormSendTest, UploadThatNeverAnswersEndsAtItsTimeLimit) {
  site.reply("tarvex_send_ads_cf", R"({"post_id": 31, "order_id": -1})");
  site.noReply("tarvex_img");
  logIn();
  open();
  PictureUploadBatch::setTimeLimitMs(200);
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

// After the first tap, send is disabled while the ad request is open. The second tap therefore
// sends nothing, and only one ad request reaches the site.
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

// An existing ad opens the form filled from post_meta, whose values are arrays. The map value
// comes back with six decimals, and the stored picture has no remove button. Saving goes to the
// edit endpoint with id 42 as a number. The unchanged price 900 is sent along, and only the new
// picture is uploaded, to 42.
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
  EXPECT_FALSE(form->view_pic->removeButton(0)->isVisibleTo(form->view_pic));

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

// The user leaves right after tapping send. The ad and all four pictures are still sent. A priced
// package then pushes the order screen over the root; otherwise the review toast shows over the
// root. A guest is registered, and the new id is used for the ad.
TEST_F(AdFormSendTest, LeavingTheFormWhileItSendsFinishesTheAdAndItsPicturesAndTellsTheOutcome) {
  struct Case {
    const char* name;
    bool guest;
    bool pricedPackage;
    const char* reply;
  };
  const Case cases[] = {
      {"review", false, false, R"({"post_id": 31, "order_id": -1})"},
      {"gateway choice", false, true, R"({"post_id": 31, "order_id": 7})"},
      {"guest", true, false, R"({"post_id": 31, "order_id": -1})"},
  };
  // There are four slots, so each case can send four distinct pictures.
  doc["cp_options"]["num_images"] = "4";
  priced();
  site.reply("tarvex_register_without_password",
             R"({"result": {"status": 1, "user": {"id": 77, "username": "sara", "pass": "p+1"}, "msg": ""}})");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Toast::clearShownTexts();
    site.clearRequests();
    // The login flag is reset so that the guest case starts signed out even after an earlier case
    // called logIn.
    PrefSetting().WriteKey("has_login", "N/A");
    if (!c.guest) logIn();
    site.reply("tarvex_send_ads_cf", c.reply);
    open();
    // The hues 0, 80, 160 and 240 give four different pictures. The set check below relies on
    // their bytes differing.
    for (int i = 0; i < 4; ++i) addPicture({400, 300}, QColor::fromHsv(i * 80, 255, 255));
    fillRequired();
    choosePackage(c.pricedPackage ? 1 : 0);
    if (c.guest) form->txt_email->setText("sara@example.com");
    send();
    leave();
    EXPECT_EQ(nav->topViewController(), root);

    if (c.pricedPackage) {
      ASSERT_TRUE(waitUntil([&] { return nav->topViewController() != root; }));
      EXPECT_EQ(nav->topViewController()->property("order_id").toInt(), 7);
      EXPECT_EQ(nav->topViewController()->property("ad_id").toInt(), 31);
      EXPECT_FALSE(Toast::shownTexts().contains(kReview));
    } else {
      ASSERT_TRUE(toasted(kReview));
      EXPECT_EQ(nav->topViewController(), root);
    }
    EXPECT_EQ(site.requests("tarvex_send_ads_cf").at(0).in["user"], c.guest ? "77" : "5");
    const auto uploads = site.requests("tarvex_img");
    ASSERT_EQ(uploads.size(), 4u);
    std::set<std::string> images;
    for (const FakeRequest& r : uploads) {
      EXPECT_EQ(r.in["post"], 31);
      images.insert(r.in["image"].get<std::string>());
    }
    EXPECT_EQ(images.size(), 4u);
    if (c.guest) {
      EXPECT_EQ(PrefSetting().ReadKey("has_login"), "YES");
    }
  }
}

// Pictures that fail once the form is gone get exactly one more try each. The review toast shows
// regardless, because the ad is stored. The count of missing pictures is toasted only when the
// second try also fails. The third case leaves only after the form has reported the failure.
TEST_F(AdFormSendTest, PicturesThatFailAfterTheFormIsLeftAreTriedOnceMoreAndTheMissingOnesAreTold) {
  struct Case {
    const char* name;
    bool leaveAtOnce;  // else after the form said that pictures failed
    bool secondTryWorks;
  };
  const QString missing = QStringLiteral(
      "2 تصویر ارسال نشد. آگهی بدون آن ثبت شد؛ با ویرایش آگهی می‌توانید "
      "تصویر "
      "را "
      "بیفزایید");
  logIn();
  site.reply("tarvex_send_ads_cf", R"({"post_id": 31, "order_id": -1})");
  for (const Case& c :
       {Case{"left at once, stored on the second try", true, true}, Case{"left at once, never stored", true, false},
        Case{"left after the failure, never stored", false, false}}) {
    SCOPED_TRACE(c.name);
    Toast::clearShownTexts();
    site.clearRequests();
    std::mutex mutex;
    std::map<std::string, int> tries;
    site.handle("tarvex_img", [&](const FakeRequest& r) {
      std::lock_guard lock(mutex);
      // Tries are counted per image bytes, so n is the attempt number for that picture. Only a
      // second attempt can be stored, and only in the case that allows it.
      const int n = ++tries[r.in["image"].get<std::string>()];
      return answer(n == 2 && c.secondTryWorks ? R"({"error":1})" : R"({"error":0})");
    });
    open();
    addPicture({400, 300}, Qt::red);
    addPicture({400, 300}, Qt::blue);
    fillRequired();
    send();
    if (!c.leaveAtOnce) {
      ASSERT_TRUE(toasted("2 تصویر ارسال نشد، برای ارسال دوباره دکمه ارسال را بزنید"));
    }
    leave();
    ASSERT_TRUE(toasted(kReview));
    EXPECT_EQ(Toast::shownTexts().contains(missing), !c.secondTryWorks);
    EXPECT_EQ(site.count("tarvex_send_ads_cf"), 1u);
    std::lock_guard lock(mutex);
    EXPECT_EQ(tries.size(), 2u);
    for (const auto& [image, n] : tries) EXPECT_EQ(n, 2);
  }
}

// A photo picked while the first upload is held becomes a picture of its own. It is uploaded to
// the same ad, with the same bytes, before the form closes with the review toast.
TEST_F(AdFormSendTest, APicturePickedWhileThePicturesUploadIsSentBeforeTheReview) {
  ReplyGate gate;
  holdUploads(gate);
  site.reply("tarvex_send_ads_cf", R"({"post_id": 31, "order_id": -1})");
  logIn();
  open();
  addPicture();
  fillRequired();
  send();
  ASSERT_TRUE(waitUntil([&] { return site.count("tarvex_img") == 1; }));
  // The same photo again: a picture of its own.
  addPicture();
  EXPECT_EQ(form->view_pic->count(), 2);
  gate.open();
  ASSERT_TRUE(closed());
  const auto uploads = site.requests("tarvex_img");
  ASSERT_EQ(uploads.size(), 2u);
  EXPECT_EQ(uploads[1].in["post"], 31);
  EXPECT_EQ(uploads[1].in["image"], uploads[0].in["image"]);
  EXPECT_TRUE(Toast::shownTexts().contains(kReview));
}

// While the first upload is held, neither remove button is visible, not even the one for the
// picture still waiting. Clicking the hidden button leaves both pictures in place. near() allows a
// difference of 40 per channel because JPEG shifts the colour.
TEST_F(AdFormSendTest, APictureOnItsWayToTheSiteCannotBeRemoved) {
  ReplyGate gate;
  holdUploads(gate);
  site.reply("tarvex_send_ads_cf", R"({"post_id": 31, "order_id": -1})");
  sendSignedIn({Qt::red, Qt::blue});
  ASSERT_TRUE(waitUntil([&] { return site.count("tarvex_img") == 1; }));
  // The second waits its turn; it is the send's all the same.
  EXPECT_FALSE(removable(0));
  EXPECT_FALSE(removable(1));
  form->view_pic->removeButton(0)->click();
  EXPECT_EQ(form->view_pic->count(), 2);
  EXPECT_TRUE(near(shown(0), Qt::red));
  gate.open();
  EXPECT_TRUE(closed());
}

// The two pictures are identical and only the first upload is refused, yet their remove buttons
// differ. The resend uploads only the refused one, for three uploads in all.
TEST_F(AdFormSendTest, TheSamePhotoPickedTwiceIsTwoPicturesWhenOneOfThemFails) {
  sendWithFirstUploadRefused(2);
  ASSERT_TRUE(toasted("1 تصویر ارسال نشد، برای ارسال دوباره دکمه ارسال را بزنید"));
  EXPECT_NE(removable(0), removable(1));
  send();
  ASSERT_TRUE(closed());
  EXPECT_EQ(site.count("tarvex_img"), 3u);
}

// Once the ad is stored, its fields stay disabled, and after the failure a label says that only
// pictures remain. A picture added then goes out with the refused one on resend. That makes three
// uploads in all, with no new ad and no edit request.
TEST_F(AdFormSendTest, OnceTheAdIsOnTheSiteItsFieldsAreLockedAndOnlyPicturesAreSentAgain) {
  sendWithFirstUploadRefused(1);
  // While the request is built from them, the fields take nothing.
  EXPECT_FALSE(view<CVTextBox>("post_title")->txt_value->isEnabled());
  EXPECT_FALSE(form->lblPicsOnly->isVisibleTo(form));
  ASSERT_TRUE(toasted("1 تصویر ارسال نشد، برای ارسال دوباره دکمه ارسال را بزنید"));
  EXPECT_TRUE(form->btn_send->isEnabled());
  EXPECT_FALSE(view<CVTextBox>("post_title")->txt_value->isEnabled());
  EXPECT_FALSE(view<CVSelectValue>("cp_city")->isEnabled());
  EXPECT_FALSE(form->btnChkAccept->isEnabled());
  EXPECT_TRUE(form->lblPicsOnly->isVisibleTo(form));
  EXPECT_EQ(form->lblPicsOnly->text(), "آگهی ثبت شده است؛ فقط ارسال تصاویر باقی مانده است");
  // Pictures can still be added, and go with the resend.
  EXPECT_TRUE(form->view_pic->btn_add->isEnabled());
  addPicture({400, 300}, Qt::red);
  send();
  ASSERT_TRUE(closed());
  EXPECT_EQ(site.count("tarvex_send_ads_cf"), 1u);
  EXPECT_EQ(site.count("tarvex_edit_ads_cf"), 0u);
  EXPECT_EQ(site.count("tarvex_img"), 3u);
}

// An edit removes the featured and package views from the stack and hides them. Order id 7 in the
// edit reply leads to no segue, and the priced fields are sent empty.
TEST_F(AdFormSendTest, AnEditOffersNothingPricedAndNeverLeadsToPayment) {
  priced();
  logIn();
  site.reply("tarvex_edit_ads_cf", R"({"post_id": 42, "order_id": 7})");
  open({{"ID", "42"}, {"cat_id", "11"}, {"post_title", "میز"}, {"post_meta", {{"cp_city", {"مشهد"}}}}});
  EXPECT_FALSE(form->stack->arrangedViews().contains(form->viewFeat));
  EXPECT_FALSE(form->stack->arrangedViews().contains(form->viewPack));
  EXPECT_FALSE(form->viewFeat->isVisibleTo(form));
  EXPECT_FALSE(form->viewPack->isVisibleTo(form));
  form->btnChkAccept->setOn(true);
  send();
  ASSERT_TRUE(toasted(kReview));
  EXPECT_TRUE(closed());
  EXPECT_TRUE(Storyboard::main().performedIdentifiers().isEmpty());
  const Json in = site.requests("tarvex_edit_ads_cf").at(0).in;
  EXPECT_EQ(in["featured"], "");
  EXPECT_EQ(in["single"], "");
  EXPECT_EQ(in["category"], "");
}

// The form is opened from the ad page's edit button. Saving returns to that page, which shows the
// new title at once. Its body then reloads and shows the new city in place of the old one.
TEST_F(AdFormSendTest, ASavedEditShowsOnTheAdPageTheUserReturnsTo) {
  registerBrowseScreens(Storyboard::main());
  doc["app_setting"]["str_tell_fields"] = "cp__";
  sitedocs::storeSettings(doc);
  logIn();
  site.reply("tarvex_edit_ads_cf", R"({"post_id": 42, "order_id": -1})");
  Json ad = sitedocs::ad(42);
  ad["cat_id"] = "11";
  ad["post_title"] = "میز کهنه";
  ad["post_content"] = "شرح";
  ad["post_meta"] = {{"cp_city", {"اصفهان"}}};
  auto* page = new VCShowAD();
  page->setStoryboardIdentifier("VCShowAD");
  page->setAD(ad);
  page->setMyAD(true);
  root = new ViewController();
  nav = showInNavigation(root);
  nav->pushViewController(page, false);
  bool loaded = false;
  QObject::connect(page, &VCShowAD::bodyDidFinishLoad, [&] { loaded = true; });
  // The body load is given up to 15000 ms.
  ASSERT_TRUE(waitUntil([&] { return loaded; }, 15000));

  page->btn_edit->trigger();
  form = qobject_cast<VCNew_EditAD_Custom*>(nav->topViewController());
  ASSERT_NE(form, nullptr);
  view<CVTextBox>("post_title")->txt_value->setText("میز نو");
  // "شیراز" is not among the field's listed values, and afterSelect takes it all the same.
  view<CVSelectValue>("cp_city")->afterSelect("شیراز");
  form->btnChkAccept->setOn(true);
  // The flag is cleared before sending, so the wait below sees only the reload that follows the
  // save.
  loaded = false;
  send();
  ASSERT_TRUE(waitUntil([&] { return nav->topViewController() == page; }));
  EXPECT_EQ(page->lbl_title->text(), "میز نو");
  EXPECT_EQ(page->title(), "میز نو");
  ASSERT_TRUE(waitUntil([&] { return loaded; }, 15000));
  const QString text = pageText(page->content);
  EXPECT_TRUE(text.contains("شیراز")) << text.toStdString();
  EXPECT_FALSE(text.contains("اصفهان")) << text.toStdString();
}

}  // namespace
