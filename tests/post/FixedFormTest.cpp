/*
 * Tests for the fixed new-or-edit ad form VCNew_EditAD, driven through its widgets against a fake
 * site that records each request by key. A new ad goes to tarvex_send_ads and an edit to
 * tarvex_edit_ads. Only a positive ad id in the reply lets the pictures go to tarvex_img with that
 * id as "post". After that the form shows the review toast or, for a featured ad, opens the
 * payment link, and closes back to the root. Other tests cover sign-in checks, the three picture
 * slots, failed or slow uploads with the retry dialog, and sends that go on after the form is
 * left.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QUrlQuery>
#include <atomic>
#include <map>
#include <mutex>

#include "AppFixture.h"
#include "Doubles.h"
#include "LogCapture.h"
#include "PhotoPickerDouble.h"
#include "Pictures.h"
#include "ReplyGate.h"
#include "SiteDocs.h"
#include "Wait.h"
#include "browse/BrowseScreens.h"
#include "browse/VCShowAD.h"
#include "core/PrefSetting.h"
#include "core/UserRecord.h"
#include "platform/BarButtonItem.h"
#include "platform/BusyIndicator.h"
#include "platform/ConfirmationDialog.h"
#include "platform/ImageEncoder.h"
#include "platform/NavigationController.h"
#include "platform/Storyboard.h"
#include "platform/Toast.h"
#include "post/PostScreens.h"
#include "post/VCNew_EditAD.h"

namespace {

// kReview marks a finished free ad and kFailed a send whose reply had no usable ad id.
const QString kReview = QStringLiteral("آگهی شما ثبت و پس از بازبینی منتشر خواهد شد");
const QString kFailed = QStringLiteral("خطایی رخ داده است");
// In these tests an upload reply of {"error":1} counts as stored, while {"error":0} or an empty
// body counts as refused.
const char* const kStored = R"({"error":1})";

FakeReply replyOf(const char* body) {
  FakeReply reply;
  reply.body = body;
  return reply;
}

// The password holds +, / and =, so the payment test checks that they survive percent-encoding in
// the link.
Json signedInUser() { return {{"id", 7}, {"username", "sara"}, {"pass", "s+a/r=a"}}; }

// The ad of the user's that the ad page hands over for editing.
Json ownAd() {
  // Each post_meta value is an array, and the form shows its first element: cp_state fills the
  // state label with its first entry only, and cp__ fills the mobile field. There is no tags or
  // email meta, so those fields stay empty.
  return Json::parse(R"({"ID": 412, "post_title": "دوچرخه کوهستان", "post_content": "سالم\nکم کار",
    "post_meta": {"cp__": ["09120000000"], "cp_city": ["شیراز"], "cp_street": ["زند"], "cp_price": ["1500000"],
                  "cp_state": ["فارس", "قدیمی"]}})");
}

class FixedFormTest : public AppFixture {
 protected:
  // The settings are stored before sticky_price is added, so only the site's reply carries the
  // price of 250 that the featured button shows.
  void SetUp() override {
    AppFixture::SetUp();
    registerPostScreens(Storyboard::main());
    Json doc = sitedocs::settings();
    sitedocs::storeSettings(doc);
    doc["sticky_price"] = "250";
    site.reply("tarvex_setting", doc.dump());
    signIn(signedInUser());
  }

  // A user counts as signed in only when a stored record with an id and a has_login of "YES" go
  // together; the signed-out test breaks each part in turn.
  static void signIn(const Json& user, const char* hasLogin = "YES") {
    UserRecord::store(user);
    PrefSetting().WriteKey("has_login", hasLogin);
  }

  // The form as the storyboard makes it, its inputs set by name as an opener sets them, pushed over a root screen.
  VCNew_EditAD* open(const QVariantMap& inputs = {{"cat_id", 31}, {"str_cat_title", "موبایل"}}) {
    root = new ViewController();
    nav = showInNavigation(root);
    auto* screen = Storyboard::main().instantiateViewControllerWithIdentifier("VCNew_EditAD");
    for (auto it = inputs.begin(); it != inputs.end(); ++it) screen->setProperty(it.key().toUtf8(), it.value());
    form = dynamic_cast<VCNew_EditAD*>(screen);
    nav->pushViewController(screen, false);
    return form;
  }

  void type(const QString& title, const QString& price = QStringLiteral("900")) {
    form->txt_title->setText(title);
    form->txt_price->setText(price);
    form->txt_city->setText("مشهد");
    form->txt_street->setText("امام رضا");
    form->txt_tags->setText("نو");
    // The & and + check that the description is sent as typed, with nothing escaped in the
    // request's input.
    form->txt_description->setPlainText("توضیح & +");
    form->txt_mobile->setText("0915");
    form->txt_email->setText("s@x.ir");
  }

  // The picker double opens on the add tap and hands over the set file on pick, so a test can pick
  // late or not at all; picker->openings counts the opens.
  void addPicture(QColor color, QSize size = {400, 300}) {
    picker->file = QByteArray::fromStdString(pngBytes(color, size));
    form->btn_add_pic->click();
    picker->pick();
  }

  bool toastShown(const QString& text) {
    return waitUntil([&] { return Toast::shownTexts().contains(text); });
  }
  bool closed() {
    return waitUntil([&] { return nav->topViewController() == root; });
  }
  std::vector<FakeRequest> sends(const char* key = "tarvex_send_ads") const { return site.requests(key); }
  std::vector<FakeRequest> uploads() const { return site.requests("tarvex_img"); }

  static QImage uploaded(const FakeRequest& r) {
    // Decodes the base64 "image" field as JPEG; a missing field gives a null image.
    return QImage::fromData(QByteArray::fromBase64(QByteArray::fromStdString(r.in.value("image", ""))), "JPEG");
  }
  // The colour of an uploaded picture, near enough to tell the test's plain colours apart.
  static QRgb colourOf(const FakeRequest& r) {
    const QImage image = uploaded(r);
    // Keeping the high nibble of each channel absorbs small JPEG errors: 0xFE0203 and 0xFF0000
    // both become 0xF00000.
    return image.pixel(image.width() / 2, image.height() / 2) & 0xF0F0F0;
  }
  static QRgb rgb(QColor colour) { return colour.rgb() & 0xF0F0F0; }
  static QColor middle(QLabel* slot) {
    const QImage shown = slot->pixmap().toImage();
    // An empty slot gives an invalid QColor, which is how a test sees that a slot was cleared.
    return shown.isNull() ? QColor() : shown.pixelColor(shown.width() / 2, shown.height() / 2);
  }

  PhotoPickerDouble picker;
  UrlOpenerRecorder opener;
  ViewController* root = nullptr;
  NavigationController* nav = nullptr;
  VCNew_EditAD* form = nullptr;
};

// The second tap comes while the button is disabled and must add no request. A free ad sends
// sticky "0" and cats 31, and state comes from the str_state input. With no pictures there are no
// uploads and no link is opened.
TEST_F(FixedFormTest, NewAdSendsTheTypedFieldsAndEndsWithTheReview) {
  site.reply("tarvex_send_ads", R"({"data": 55})");
  open({{"cat_id", 31}, {"str_cat_title", "موبایل"}, {"str_state", "گیلان"}});
  EXPECT_EQ(form->lbl_cat->text(), "موبایل");
  EXPECT_EQ(form->lbl_state->text(), "گیلان");
  EXPECT_TRUE(form->btn_free->isChecked());
  EXPECT_FALSE(form->btn_vip->isChecked());
  EXPECT_FALSE(form->loading->isAnimating());
  type("گوشی");
  form->btn_send->click();
  EXPECT_FALSE(form->btn_send->isEnabled());
  EXPECT_TRUE(form->loading->isAnimating());
  form->btn_send->click();  // a second tap while sending

  ASSERT_TRUE(toastShown(kReview));
  EXPECT_TRUE(closed());
  ASSERT_EQ(sends().size(), 1u);
  EXPECT_EQ(sends()[0].in, Json::parse(R"({"user": 7, "title": "گوشی", "price": "900", "city": "مشهد",
      "state": "گیلان", "street": "امام رضا", "tags": "نو", "desc": "توضیح & +", "phone": "0915", "email": "s@x.ir",
      "sticky": "0", "cats": 31})"));
  EXPECT_TRUE(uploads().empty());
  EXPECT_TRUE(opener.opened().isEmpty());
}

// Without str_state the state key is left out entirely, and an empty title is still sent, so this
// form does not block a send on blank fields.
TEST_F(FixedFormTest, NoProvinceLeavesStateOut) {
  site.reply("tarvex_send_ads", R"({"data": 56})");
  open();
  form->btn_send->click();
  ASSERT_TRUE(toastShown(kReview));
  ASSERT_EQ(sends().size(), 1u);
  EXPECT_FALSE(sends()[0].in.contains("state"));
  EXPECT_EQ(sends()[0].in["title"], "");
}

// Each tap on either choice swaps the two, even a tap on the one already chosen. A featured ad
// still sends sticky "0"; the payment goes by the link instead. Its query is "tarvex_payment&in="
// followed by the user's id, username and password as percent-encoded JSON.
TEST_F(FixedFormTest, ChoiceSwapsOnEveryTapAndFeaturedLeadsToThePaymentPage) {
  site.reply("tarvex_send_ads", R"({"data": 57})");
  open();
  ASSERT_TRUE(waitUntil([&] { return form->btn_vip->text() == "آگهی ویژه 250 تومان"; }));
  form->btn_vip->click();
  EXPECT_TRUE(form->btn_vip->isChecked());
  EXPECT_FALSE(form->btn_free->isChecked());
  form->btn_vip->click();  // the chosen one, tapped again
  EXPECT_FALSE(form->btn_vip->isChecked());
  EXPECT_TRUE(form->btn_free->isChecked());
  form->btn_free->click();
  EXPECT_TRUE(form->btn_vip->isChecked());

  form->btn_send->click();
  ASSERT_TRUE(toastShown("در حال هدایت به درگاه بانک"));
  ASSERT_EQ(sends().size(), 1u);
  EXPECT_EQ(sends()[0].in["sticky"], "0");
  ASSERT_EQ(opener.opened().size(), 1);
  const QUrl link = opener.opened()[0];
  EXPECT_EQ(link.toString(QUrl::RemoveQuery), site.url() + "/");
  const QString query = link.query(QUrl::FullyEncoded);
  ASSERT_TRUE(query.startsWith("tarvex_payment&in="));
  // The skipped prefix "tarvex_payment&in=" is 18 characters long.
  const Json in = Json::parse(QUrl::fromPercentEncoding(query.mid(18).toLatin1()).toStdString());
  EXPECT_EQ(in, Json::parse(R"({"id": 57, "username": "sara", "pass": "s+a/r=a"})"));
  EXPECT_TRUE(closed());
  EXPECT_FALSE(Toast::shownTexts().contains(kReview));
}

// The settings reply here has no sticky_price, so a line is logged and the button keeps its plain
// title.
TEST_F(FixedFormTest, FeaturedTitleStaysWithoutAPrice) {
  LogCapture log;
  site.reply("tarvex_setting", sitedocs::settings().dump());
  open();
  ASSERT_TRUE(waitUntil([&] { return log.contains("No featured price in the settings reply"); }));
  EXPECT_EQ(form->btn_vip->text(), "آگهی ویژه");
}

// When editing, both choice buttons are hidden and the request goes only to tarvex_edit_ads, with
// the ad's id and no sticky or cats.
TEST_F(FixedFormTest, EditFillsFromTheAdAndSendsItsId) {
  site.reply("tarvex_edit_ads", R"({"data": 412})");
  open({{"edit", true}, {"dic_edit_ad", QVariant::fromValue(ownAd())}});
  EXPECT_EQ(form->txt_title->text(), "دوچرخه کوهستان");
  EXPECT_EQ(form->txt_description->toPlainText(), "سالم\nکم کار");
  EXPECT_EQ(form->txt_mobile->text(), "09120000000");
  EXPECT_EQ(form->txt_city->text(), "شیراز");
  EXPECT_EQ(form->txt_street->text(), "زند");
  EXPECT_EQ(form->txt_price->text(), "1500000");
  EXPECT_EQ(form->lbl_state->text(), "فارس");
  EXPECT_EQ(form->txt_tags->text(), "");
  EXPECT_EQ(form->txt_email->text(), "");
  EXPECT_TRUE(form->btn_free->isHidden());
  EXPECT_TRUE(form->btn_vip->isHidden());

  form->btn_send->click();
  ASSERT_TRUE(toastShown(kReview));
  EXPECT_TRUE(closed());
  EXPECT_TRUE(sends().empty());
  ASSERT_EQ(sends("tarvex_edit_ads").size(), 1u);
  EXPECT_EQ(sends("tarvex_edit_ads")[0].in,
            Json::parse(R"({"user": 7, "title": "دوچرخه کوهستان", "price": "1500000", "city": "شیراز",
      "state": "فارس", "street": "زند", "tags": "", "desc": "سالم\nکم کار", "phone": "09120000000", "email": "",
      "id": 412})"));
}

// The ad comes as JSON text here. A missing key, an empty array and a null each leave their field
// empty, and the empty state is then left out of the edit request.
TEST_F(FixedFormTest, EditOfAnAdWithoutSomeMetaLeavesThoseFieldsEmpty) {
  Json ad = ownAd();
  ad["post_meta"].erase("cp_street");
  ad["post_meta"]["cp_state"] = Json::array();
  ad["post_meta"]["cp_price"] = nullptr;
  // The ad as its JSON text, as an opener may hand it over.
  open({{"edit", true}, {"dic_edit_ad", QString::fromStdString(ad.dump())}});
  EXPECT_EQ(form->txt_street->text(), "");
  EXPECT_EQ(form->txt_price->text(), "");
  EXPECT_EQ(form->lbl_state->text(), "");
  EXPECT_EQ(form->txt_city->text(), "شیراز");
  site.reply("tarvex_edit_ads", R"({"data": 412})");
  form->btn_send->click();
  ASSERT_TRUE(toastShown(kReview));
  ASSERT_EQ(sends("tarvex_edit_ads").size(), 1u);
  EXPECT_FALSE(sends("tarvex_edit_ads")[0].in.contains("state"));
}

// The cases are a stored user with has_login "NO", no user data, and a user without an id. Each
// gives exactly the sign-in toast, keeps send enabled and sends nothing within 300 ms.
TEST_F(FixedFormTest, SignedOutSendsNothingAndAsksToLogIn) {
  struct Case {
    Json user;
    const char* hasLogin;
  };
  for (const Case& c : {Case{signedInUser(), "NO"}, Case{nullptr, "YES"}, Case{{{"username", "x"}}, "YES"}}) {
    SCOPED_TRACE(c.user.dump() + c.hasLogin);
    Toast::clearShownTexts();
    if (c.user.is_null())
      PrefSetting().WriteDicKey("user_data", Json());
    else
      signIn(c.user, c.hasLogin);
    // Written again because the no-user case skips signIn.
    PrefSetting().WriteKey("has_login", c.hasLogin);
    open();
    type("گوشی");
    form->btn_send->click();
    EXPECT_EQ(Toast::shownTexts(), QStringList{"لطفا با حساب کاربری خود وارد شوید"});
    EXPECT_TRUE(form->btn_send->isEnabled());
    EXPECT_FALSE(waitUntil([&] { return !sends().empty(); }, 300));
  }
}

TEST_F(FixedFormTest, AReplyWithoutAnAdIdKeepsEverythingForAnotherTry) {
  // A zero or negative id, an error object and a non-JSON body all count as having no ad id. The
  // form stays with its fields and picture kept, send enabled again, and no picture uploaded.
  for (const char* reply : {R"({"data": 0})", R"({"error": 1})", "<html>busy</html>", R"({"data": -3})"}) {
    SCOPED_TRACE(reply);
    site.clearRequests();
    Toast::clearShownTexts();
    site.reply("tarvex_send_ads", reply);
    open();
    type("گوشی");
    addPicture(Qt::red);
    form->btn_send->click();
    ASSERT_TRUE(toastShown(kFailed));
    EXPECT_TRUE(waitUntil([&] { return form->btn_send->isEnabled(); }));
    EXPECT_FALSE(form->loading->isAnimating());
    EXPECT_EQ(nav->topViewController(), form);
    EXPECT_EQ(form->txt_title->text(), "گوشی");
    EXPECT_FALSE(form->btn_pic1->isHidden());
    EXPECT_TRUE(uploads().empty());
  }
  // The kept values and picture go with the next tap.
  site.reply("tarvex_send_ads", R"({"data": 60})");
  site.reply("tarvex_img", kStored);
  form->btn_send->click();
  ASSERT_TRUE(toastShown(kReview));
  ASSERT_EQ(uploads().size(), 1u);
  EXPECT_EQ(json::number(uploads()[0].in, "post"), 60);
  EXPECT_EQ(sends().size(), 2u);
}

// There are only three slots: a fourth tap on add doesn't open the picker. Removing slot 1 moves
// green and blue up and empties slot 3, and the next pick fills that freed slot.
TEST_F(FixedFormTest, ThreePicturesFillTheSlotsAndRemovingTheFirstMovesTheOthers) {
  open();
  addPicture(Qt::red);
  EXPECT_FALSE(form->btn_pic1->isHidden());
  EXPECT_TRUE(form->btn_pic2->isHidden());
  addPicture(Qt::green);
  addPicture(Qt::blue);
  EXPECT_FALSE(form->btn_pic3->isHidden());
  EXPECT_EQ(picker->openings, 3);
  form->btn_add_pic->click();
  EXPECT_EQ(picker->openings, 3);
  EXPECT_FALSE(picker->isOpen());

  form->btn_pic1->click();
  EXPECT_EQ(middle(form->img1), QColor(Qt::green));
  EXPECT_EQ(middle(form->img2), QColor(Qt::blue));
  EXPECT_FALSE(middle(form->img3).isValid());
  EXPECT_FALSE(form->btn_pic2->isHidden());
  EXPECT_TRUE(form->btn_pic3->isHidden());

  addPicture(Qt::yellow);
  EXPECT_EQ(picker->openings, 4);
  EXPECT_EQ(middle(form->img3), QColor(Qt::yellow));

  // What is sent is what is shown, in slot order.
  site.reply("tarvex_send_ads", R"({"data": 61})");
  site.reply("tarvex_img", kStored);
  form->btn_send->click();
  ASSERT_TRUE(toastShown(kReview));
  ASSERT_EQ(uploads().size(), 3u);
  QList<QRgb> sent;
  // Every upload carries the id from the send reply, in slot order.
  for (const FakeRequest& r : uploads()) {
    EXPECT_EQ(json::number(r.in, "post"), 61);
    sent.append(colourOf(r));
  }
  EXPECT_EQ(sent, (QList<QRgb>{rgb(Qt::green), rgb(Qt::blue), rgb(Qt::yellow)}));
}

TEST_F(FixedFormTest, PicturesAreSentTwoHundredFiftyPointsHigh) {
  open();
  addPicture(Qt::red, {1000, 750});
  site.reply("tarvex_send_ads", R"({"data": 62})");
  site.reply("tarvex_img", kStored);
  form->btn_send->click();
  ASSERT_TRUE(toastShown(kReview));
  ASSERT_EQ(uploads().size(), 1u);
  const qreal scale = ImageEncoder::screenScale();
  // A 1000x750 picture is sent at 333x250 points, as AdPicture::scaledSize gives, times the screen
  // scale and rounded.
  EXPECT_EQ(uploaded(uploads()[0]).size(), QSize(qRound(333 * scale), qRound(250 * scale)));
}

TEST_F(FixedFormTest, TwoPicturesEndOnlyAfterTheSecondIsStored) {
  std::atomic<int> answered{0};
  std::atomic<bool> release{false};
  site.handle("tarvex_img", [&](const FakeRequest&) {
    // The second upload is held for up to 500 times 10 ms, or until release is set.
    if (answered++ == 1)
      for (int i = 0; i < 500 && !release; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return replyOf(kStored);
  });
  site.reply("tarvex_send_ads", R"({"data": 63})");
  open();
  addPicture(Qt::red);
  addPicture(Qt::green);
  form->btn_send->click();
  ASSERT_TRUE(waitUntil([&] { return uploads().size() == 2; }));
  // With one upload still pending the review must not show, and the busy indicator keeps running.
  EXPECT_FALSE(waitUntil([&] { return Toast::shownTexts().contains(kReview); }, 300));
  EXPECT_TRUE(form->loading->isAnimating());
  release = true;
  ASSERT_TRUE(toastShown(kReview));
  EXPECT_TRUE(closed());
}

TEST_F(FixedFormTest, AFailedPictureIsSentAgainToTheSameAd) {
  std::mutex mutex;
  std::string refused;
  // The lambda keeps the refused image so the test can check that the retry sends the same bytes.
  site.handle("tarvex_img", [&](const FakeRequest& r) {
    // The first upload the site handles is refused, every later one stored.
    std::lock_guard lock(mutex);
    if (!refused.empty()) return replyOf(R"({ "error": 1 })");
    refused = r.in["image"];
    return replyOf(R"({"error":0})");
  });
  site.reply("tarvex_send_ads", R"({"data": 64})");
  open();
  addPicture(Qt::red);
  addPicture(Qt::green);
  form->btn_send->click();
  ASSERT_TRUE(waitUntil([] { return !ConfirmationDialog::visibleDialogs().isEmpty(); }));
  ConfirmationDialog* dialog = ConfirmationDialog::visibleDialogs().first();
  // On a refusal the form stops its indicator but keeps send disabled and stays open, so the
  // dialog's action is the only way on. That action sends only the refused picture again, with
  // post 64; the ad is not sent again.
  EXPECT_EQ(dialog->titleText(), "1 تصویر ارسال نشد");
  EXPECT_FALSE(form->loading->isAnimating());
  EXPECT_FALSE(form->btn_send->isEnabled());
  EXPECT_EQ(nav->topViewController(), form);

  dialog->tapAction();
  ASSERT_TRUE(toastShown(kReview));
  EXPECT_TRUE(closed());
  ASSERT_EQ(uploads().size(), 3u);
  EXPECT_EQ(json::number(uploads()[2].in, "post"), 64);
  std::lock_guard lock(mutex);
  EXPECT_EQ(uploads()[2].in["image"], refused);
  EXPECT_EQ(sends().size(), 1u);
}

TEST_F(FixedFormTest, TheFailedPicturesDialogCountsEveryPictureNotOnTheSite) {
  std::atomic<int> answered{0};
  ReplyGate gate;
  // The gate holds the first upload until the test opens it, so pictures can be added while it is
  // in flight.
  site.handle("tarvex_img", [&](const FakeRequest&) {
    // The first upload is held, then refused; every later one is stored.
    if (answered++ > 0) return replyOf(kStored);
    gate.wait();
    return replyOf(R"({"error":0})");
  });
  site.reply("tarvex_send_ads", R"({"data": 68})");
  open();
  type("گوشی");
  addPicture(Qt::red);
  form->btn_send->click();
  ASSERT_TRUE(waitUntil([&] { return uploads().size() == 1; }));
  // One picture picked while the first is being refused, and the picker opened again.
  addPicture(Qt::green);
  picker->file = QByteArray::fromStdString(pngBytes(Qt::blue, {400, 300}));
  form->btn_add_pic->click();
  gate.open();
  ASSERT_TRUE(waitUntil([] { return !ConfirmationDialog::visibleDialogs().isEmpty(); }));
  EXPECT_EQ(ConfirmationDialog::visibleDialogs().first()->titleText(), "2 تصویر ارسال نشد");

  // A third is picked while the dialog shows: going on without the two told of is no answer about it.
  picker->pick();
  ConfirmationDialog::visibleDialogs().first()->tapClose();
  ASSERT_TRUE(waitUntil([] { return !ConfirmationDialog::visibleDialogs().isEmpty(); }));
  EXPECT_EQ(ConfirmationDialog::visibleDialogs().first()->titleText(), "3 تصویر ارسال نشد");
  EXPECT_FALSE(Toast::shownTexts().contains(kReview));

  ConfirmationDialog::visibleDialogs().first()->tapAction();
  ASSERT_TRUE(toastShown(kReview));
  ASSERT_EQ(uploads().size(), 4u);
  QList<QRgb> sent;
  for (const FakeRequest& r : uploads()) sent.append(colourOf(r));
  EXPECT_EQ(sent, (QList<QRgb>{rgb(Qt::red), rgb(Qt::red), rgb(Qt::green), rgb(Qt::blue)}));
}

TEST_F(FixedFormTest, GivingUpOnFailedPicturesKeepsTheAd) {
  // An empty reply counts as refused. Closing the dialog gives up on the picture but keeps the ad:
  // the review shows and the form closes with no retry.
  site.reply("tarvex_img", "");
  site.reply("tarvex_send_ads", R"({"data": 65})");
  open();
  addPicture(Qt::red);
  form->btn_send->click();
  ASSERT_TRUE(waitUntil([] { return !ConfirmationDialog::visibleDialogs().isEmpty(); }));
  ConfirmationDialog::visibleDialogs().first()->tapClose();
  ASSERT_TRUE(toastShown(kReview));
  EXPECT_TRUE(closed());
  EXPECT_EQ(uploads().size(), 1u);
  EXPECT_EQ(sends().size(), 1u);
}

TEST_F(FixedFormTest, LeavingTheFormWhileItSendsFinishesTheAdAndItsPictures) {
  struct Case {
    const char* name;
    bool featured;
    bool firstTryFails;
  };
  // The form is popped and deleted right after send is tapped, and the ad and its three pictures
  // must still finish.
  for (const Case& c : {Case{"free", false, false}, Case{"featured", true, false}, Case{"refused once", false, true}}) {
    SCOPED_TRACE(c.name);
    Toast::clearShownTexts();
    site.clearRequests();
    const qsizetype openedBefore = opener.opened().size();
    std::mutex mutex;
    std::map<std::string, int> tries;
    site.handle("tarvex_img", [&](const FakeRequest& r) {
      std::lock_guard lock(mutex);
      // Tries are counted by image bytes; the three colours give three keys.
      const int n = ++tries[r.in["image"].get<std::string>()];
      return replyOf(n == 1 && c.firstTryFails ? R"({"error":0})" : kStored);
    });
    site.reply("tarvex_send_ads", R"({"data": 66})");
    open();
    type("گوشی");
    for (QColor color : {QColor(Qt::red), QColor(Qt::green), QColor(Qt::blue)}) addPicture(color);
    if (c.featured) form->btn_vip->click();
    form->btn_send->click();
    nav->popViewController(true);
    flushDeletes();

    ASSERT_TRUE(toastShown(c.featured ? "در حال هدایت به درگاه بانک" : kReview));
    EXPECT_EQ(nav->topViewController(), root);
    // With the form gone, no dialog is tapped, yet each refused picture is sent once more: 3
    // pictures make 6 uploads.
    ASSERT_EQ(uploads().size(), c.firstTryFails ? 6u : 3u);
    for (const FakeRequest& r : uploads()) EXPECT_EQ(json::number(r.in, "post"), 66);
    std::lock_guard lock(mutex);
    EXPECT_EQ(tries.size(), 3u);
    // A featured ad opens exactly one payment link, even with the form gone.
    ASSERT_EQ(opener.opened().size(), openedBefore + (c.featured ? 1 : 0));
    if (c.featured) {
      EXPECT_TRUE(opener.opened().last().query(QUrl::FullyEncoded).startsWith("tarvex_payment&in="));
    }
  }
}

TEST_F(FixedFormTest, APicturePickedWhileThePicturesUploadIsSentBeforeTheReview) {
  ReplyGate gate;
  site.handle("tarvex_img", [&](const FakeRequest&) {
    gate.wait();
    return replyOf(kStored);
  });
  site.reply("tarvex_send_ads", R"({"data": 67})");
  open();
  type("گوشی");
  addPicture(Qt::red);
  form->btn_send->click();
  ASSERT_TRUE(waitUntil([&] { return uploads().size() == 1; }));
  // While its upload is in flight, slot 1's remove button is hidden, and a tap on it removes
  // nothing: slot 1 still shows red.
  EXPECT_TRUE(form->btn_pic1->isHidden());
  form->btn_pic1->click();
  // A picture picked during the upload goes to slot 2 and is sent to post 67 before the review,
  // without a second send of the ad.
  addPicture(Qt::red);
  EXPECT_EQ(middle(form->img1), QColor(Qt::red));
  EXPECT_EQ(middle(form->img2), QColor(Qt::red));
  gate.open();
  ASSERT_TRUE(toastShown(kReview));
  EXPECT_TRUE(closed());
  ASSERT_EQ(uploads().size(), 2u);
  EXPECT_EQ(json::number(uploads()[1].in, "post"), 67);
  EXPECT_EQ(sends().size(), 1u);
}

// The edit opens from the ad page's edit button. After the save, the form pops back to that page,
// which must show the new title in its label and as its screen title.
TEST_F(FixedFormTest, ASavedEditShowsOnTheAdPageTheUserReturnsTo) {
  registerBrowseScreens(Storyboard::main());
  site.reply("tarvex_edit_ads", R"({"data": 412})");
  auto* page = new VCShowAD();
  page->setStoryboardIdentifier("VCShowAD");
  page->setAD(ownAd());
  page->setMyAD(true);
  root = new ViewController();
  nav = showInNavigation(root);
  nav->pushViewController(page, false);
  page->btn_edit->trigger();
  form = qobject_cast<VCNew_EditAD*>(nav->topViewController());
  ASSERT_NE(form, nullptr);
  form->txt_title->setText("دوچرخه شهری");
  form->btn_send->click();
  ASSERT_TRUE(waitUntil([&] { return nav->topViewController() == page; }));
  EXPECT_EQ(page->lbl_title->text(), "دوچرخه شهری");
  EXPECT_EQ(page->title(), "دوچرخه شهری");
}

}  // namespace
