// What the ad form refuses to send, and its pictures.
#include <QBuffer>
#include <QImageReader>
#include <QScrollArea>
#include <QScrollBar>

#include "AdFormFixture.h"
#include "OrientedJpeg.h"
#include "Pictures.h"
#include "i18n/m_ml_Dic.h"
#include "i18n/m_ml_Setting.h"
#include "platform/DropDownChooser.h"
#include "platform/Window.h"

namespace {

// The send answers with a post id, and each picture upload gets a reply carrying error 1; the
// tests still see the form close and only look at what was sent.
class AdFormCheckTest : public AdFormFixture {
 protected:
  void SetUp() override {
    AdFormFixture::SetUp();
    site.reply("tarvex_send_ads_cf", R"({"post_id": 9, "order_id": -1})");
    site.reply("tarvex_img", R"({"error":1})");
  }

  // The size of the picture the site received in the n-th upload.
  QSize uploadedSize(size_t n) const {
    // An empty size comes back when fewer than n + 1 uploads were made; otherwise the base64
    // 'image' field of that request is decoded and only the JPEG's size is read.
    const auto uploads = site.requests("tarvex_img");
    if (n >= uploads.size()) return {};
    QByteArray bytes =
        QByteArray::fromBase64(QByteArray::fromStdString(json::text(uploads[n].in, "image").toStdString()));
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer, "jpeg");
    return reader.size();
  }
};

TEST_F(AdFormCheckTest, FirstFailingCheckWinsInTheFormsOrder) {
  struct Case {
    const char* name;
    std::function<void()> settings;  // before the form opens
    bool title, city;                // the required fields typed and chosen
    std::function<void()> input;     // the rest of the user's input
    QString message;                 // null: the ad is sent
  };
  const auto none = [] {};
  // This runs after logIn in the loop, so it turns the logged-in user back into a guest for that
  // case.
  const auto guest = [this] { PrefSetting().WriteKey("has_login", "NO"); };
  const Case cases[] = {
      {"empty text above empty choice", none, false, false, none, "لطفا عنوان را وارد کنید"},
      {"empty choice", none, true, false, none, "لطفا شهر را انتخاب کنید"},
      {"required multiple choice",
       [this] {
         // Only these three fields are required; the multiple-choice one left unchosen must stop
         // the send.
         required({"post_title", "cp_city", "cp_features"});
       },
       true, true, none, "لطفا امکانات را انتخاب کنید"},
      {"blanks count as a value",
       none,
       false,
       true,
       [this] { view<CVTextBox>("post_title")->txt_value->setText(" "); },
       {}},
      {"required map without a location",
       [this] {
         // A required map with no location chosen does not block the send, so this case expects
         // the ad to go.
         required({"post_title", "cp_city", "cp_map"});
       },
       true,
       true,
       none,
       {}},
      {"guest without e-mail", guest, true, true, none, "لطفا یک ایمیل معتبر وارد کنید"},
      {"guest e-mail with a line after it", guest, true, true,
       [this] { form->txt_email->setText("sara@example.com\nx"); }, "لطفا یک ایمیل معتبر وارد کنید"},
      {"pictures required", [this] { doc["cp_options"]["require_images"] = "yes"; }, true, true, none,
       "شما باید حداقل یک تصویر انتخاب کنید"},
      {"package required with charging",
       [this] {
         doc["cp_options"]["charge_ads"] = "yes";
         doc["cp_options"]["price_scheme"] = "single";
         doc["single_price"] = Json::array({{{"id", "1"}, {"pack_name", "پایه"}, {"price", "0"}}});
       },
       true, true, none, "لطفا یک بسته را انتخاب کنید"},
      {"per-category pricing asks no package",
       [this] {
         doc["cp_options"]["charge_ads"] = "yes";
         doc["cp_options"]["price_scheme"] = "category";
       },
       true,
       true,
       [this] { EXPECT_FALSE(form->stack->arrangedViews().contains(form->viewPack)); },
       {}},
      {"rules not accepted", none, true, true, [this] { form->btnChkAccept->setOn(false); },
       "برای ارسال آگهی باید قوانین را بپذیرید"},
  };
  // Copied once, so each case starts from the fixture's document and not from settings a previous
  // case wrote.
  const Json base = doc;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    doc = base;
    Toast::clearShownTexts();
    site.clearRequests();
    logIn();
    c.settings();
    open();
    fillRequired(c.title, c.city);
    c.input();
    send();
    // A null message means the ad is sent: the form closes after exactly one send request.
    // Otherwise that one toast alone is shown, the send button is usable again and no request at
    // all reached the site.
    if (c.message.isNull()) {
      EXPECT_TRUE(closed());
      EXPECT_EQ(site.count("tarvex_send_ads_cf"), 1u);
    } else {
      EXPECT_TRUE(toasted(c.message));
      EXPECT_EQ(Toast::shownTexts(), QStringList{c.message});
      EXPECT_TRUE(form->btn_send->isEnabled());
      EXPECT_EQ(site.requests().size(), 0u);
    }
  }
}

TEST_F(AdFormCheckTest, GuestsGetTheEmailFieldAndUsersDoNot) {
  open();
  // The fixture starts logged out, so the first opening shows the e-mail field; after logging in,
  // reopening leaves it out of the stack.
  EXPECT_FALSE(form->view_email->isHidden());
  EXPECT_EQ(form->txt_email->parentWidget(), form->view_email);
  EXPECT_TRUE(form->stack->arrangedViews().contains(form->view_email));
  logIn();
  open();
  EXPECT_FALSE(form->stack->arrangedViews().contains(form->view_email));
}

TEST_F(AdFormCheckTest, FieldViewsSpanTheWindowLess30SoAChosenValueShows) {
  open();
  ASSERT_TRUE(waitUntil([&] { return form->isVisible(); }));
  // A value is chosen first, so the widths are checked after a field has had a value to show.
  view<CVSelectValue>("cp_city")->afterSelect("اصفهان");
  for (CVField* v : form->arr_views)
    EXPECT_EQ(v->width(), window->width() - 30) << json::text(v->data_field, "field_name").toStdString();
}

TEST_F(AdFormCheckTest, PricedPartsFollowTheSettings) {
  doc["cp_options"]["charge_ads"] = "yes";
  doc["cp_options"]["sys_feat_price"] = "500";
  doc["cp_options"]["price_scheme"] = "single";
  doc["single_price"] = Json::array({{{"id", "1"}, {"pack_name", "<b>پایه</b>"}, {"price", "0"}},
                                     {{"id", "2"}, {"pack_name", "<b>پایه</b>"}, {"price", "100"}}});
  logIn();
  open();
  EXPECT_EQ(form->lblFeat->text(), "آگهی ویژه  (500 تومان)");
  // Plain text also means the markup in package names elsewhere on the form shows literally and is
  // not rendered.
  EXPECT_EQ(form->lblFeat->textFormat(), Qt::PlainText);
  EXPECT_TRUE(form->stack->arrangedViews().contains(form->viewFeat));
  // Two packages of one name: the one chosen is known by its place.
  form->pkgChooser->open();
  form->pkgChooser->picker()->selectRow(1, false);
  form->pkgChooser->doneButton()->click();
  EXPECT_EQ(form->pkg_selected_index, 1);
  // The package name shows as its literal markup, not rendered.
  EXPECT_EQ(form->txtPack->text(), "<b>پایه</b>");

  doc["cp_options"]["charge_ads"] = "no";
  open();
  EXPECT_FALSE(form->stack->arrangedViews().contains(form->viewFeat));
  EXPECT_FALSE(form->stack->arrangedViews().contains(form->viewPack));
}

TEST_F(AdFormCheckTest, ThePricedPartsReadInTheInterfaceLanguage) {
  doc["cp_options"]["charge_ads"] = "yes";
  doc["cp_options"]["sys_feat_price"] = "500";
  doc["cp_options"]["price_scheme"] = "single";
  doc["single_price"] = Json::array({{{"id", "1"}, {"pack_name", "Basic"}, {"price", "0"}}});
  // A dictionary for language id 2 is loaded and that language is set for the interface, so the
  // form's label and chooser buttons come from it; %@ marks where the price goes, as 500 shows
  // below.
  m_ml_Dic().updateDic(qs(sitedocs::translations(2, {{"آگهی ویژه  (%@ تومان)", "Featured ad (%@ toman)"},
                                                     {"انتخاب بسته آگهی", "Choose an ad package"},
                                                     {"انتخاب", "Choose"},
                                                     {"بستن", "Close"}})
                              .dump()));
  m_ml_Setting().setLang("en", 2, "ltr");
  logIn();
  open();
  EXPECT_EQ(form->lblFeat->text(), "Featured ad (500 toman)");
  // The placeholder is checked both while the chooser is open and after Close, so neither state
  // falls back to the untranslated text.
  for (bool open : {true, false}) {
    if (open) {
      form->pkgChooser->open();
      EXPECT_EQ(form->pkgChooser->doneButton()->text(), "Choose");
      EXPECT_EQ(form->pkgChooser->cancelButton()->text(), "Close");
    } else {
      form->pkgChooser->cancelButton()->click();
    }
    EXPECT_EQ(form->txtPack->placeholderText(), "Choose an ad package") << (open ? "open" : "closed");
  }
}

TEST_F(AdFormCheckTest, ThreeSlotsHoldThreePicturesAndRemovingMovesTheOthers) {
  logIn();
  open();
  const QColor colors[] = {Qt::red, Qt::green, Qt::blue};
  for (const QColor& c : colors) addPicture({400, 300}, c);
  ASSERT_EQ(form->view_pic->count(), 3);

  form->view_pic->btn_add->click();
  // With all three slots full, the add button only toasts the limit and opens no picker; the count
  // stays at the three openings used to fill them.
  EXPECT_TRUE(toasted("حداکثر 3 تصویر میتوانید انتخاب کنید"));
  EXPECT_EQ(picker->openings, 3);

  // Removing the first picture shifts the others down one slot, which leaves the third empty with
  // its remove button hidden.
  form->view_pic->removeButton(0)->click();
  EXPECT_EQ(form->view_pic->count(), 2);
  EXPECT_TRUE(near(shown(0), Qt::green));
  EXPECT_TRUE(near(shown(1), Qt::blue));
  EXPECT_FALSE(shown(2).isValid());
  EXPECT_TRUE(form->view_pic->removeButton(1)->isVisibleTo(form->view_pic));
  EXPECT_FALSE(form->view_pic->removeButton(2)->isVisibleTo(form->view_pic));

  addPicture();
  // The freed slot takes a new picture through a fourth picker opening.
  EXPECT_EQ(picker->openings, 4);
  EXPECT_EQ(form->view_pic->count(), 3);
}

TEST_F(AdFormCheckTest, AnEditedAdsPicturesAreFetchedOnceEachAndFitTheirSlots) {
  const QColor colors[] = {Qt::red, Qt::green, Qt::blue};
  const std::string paths[] = {"/images/a.png", "/images/b.png", "/images/c.png"};
  Json images = Json::array();
  for (int i = 0; i < 3; ++i) {
    site.reply(paths[i], picture(colors[i], 0, {200, 100}));
    images.push_back(site.url().toStdString() + paths[i]);
  }
  logIn();
  open({{"ID", "42"}, {"cat_id", "11"}, {"images", images}});
  // The pictures arrive from the site asynchronously, so the wait lasts until all three slots hold
  // one.
  ASSERT_TRUE(waitUntil([&] { return shown(0).isValid() && shown(1).isValid() && shown(2).isValid(); }));
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(near(shown(i), colors[i]));
    // 200 x 100 drawn into the 70-point slot.
    EXPECT_EQ(form->view_pic->slotImage(i)->pixmap().size(), QSize(70, 35));
    // Pictures of an edited ad show no remove button, unlike pictures added in the form.
    EXPECT_FALSE(form->view_pic->removeButton(i)->isVisibleTo(form->view_pic));
    // Exactly one request per path shows that each picture was fetched once.
    EXPECT_EQ(site.count(paths[i]), 1u);
  }
}

TEST_F(AdFormCheckTest, MorePicturesThanSlotsAreAllShownAndSent) {
  // num_images raises the slot count past three, and the row of slots then needs a horizontal
  // scroll bar.
  doc["cp_options"]["num_images"] = "5";
  logIn();
  open();
  for (int i = 0; i < 5; ++i) addPicture();
  EXPECT_EQ(form->view_pic->slotCount(), 5);
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(form->view_pic->removeButton(i)->isVisibleTo(form->view_pic)) << i;
  EXPECT_TRUE(waitUntil([&] { return form->view_pic->row->horizontalScrollBar()->maximum() > 0; }));
  form->view_pic->removeButton(4)->click();
  EXPECT_EQ(form->view_pic->count(), 4);
  fillRequired();
  send();
  EXPECT_TRUE(closed());
  // Four uploads after the fifth picture was removed show that each remaining picture is sent,
  // including those scrolled out of view.
  EXPECT_EQ(site.count("tarvex_img"), 4u);
}

TEST_F(AdFormCheckTest, PicturesAreScaledTo250PointsHighUprightAndTruncated) {
  logIn();
  open();
  addPicture({400, 300});
  addPicture({300, 400});
  // Stored turned a quarter: seen upright, 300 wide and 400 high.
  // Filled: an unfilled picture holds whatever memory held, and its JPEG can outgrow what the fake site takes.
  QImage turned(400, 300, QImage::Format_RGB32);
  turned.fill(Qt::darkCyan);
  picker->file = jpegWithOrientation(turned, 6);
  form->view_pic->btn_add->click();
  picker->pick();
  fillRequired();
  send();
  ASSERT_TRUE(closed());
  // The expected sizes are in points times the screen scale. 400x300 scaled to 250 high gives
  // 333.33, truncated to 333, and 300x400 gives 187.5, truncated to 187.
  const qreal scale = ImageEncoder::screenScale();
  std::vector<QSize> sizes;
  for (size_t i = 0; i < 3; ++i) sizes.push_back(uploadedSize(i));
  // The sizes are sorted by width because upload order need not match add order; the turned
  // picture and the 300x400 one both end at 187x250.
  std::sort(sizes.begin(), sizes.end(), [](QSize a, QSize b) { return a.width() > b.width(); });
  EXPECT_EQ(sizes[0], (QSize(333, 250) * scale));
  EXPECT_EQ(sizes[1], (QSize(187, 250) * scale));
  EXPECT_EQ(sizes[2], (QSize(187, 250) * scale));
}

TEST_F(AdFormCheckTest, NoPictureLimitInTheSettingsIsADeadEndTheUserIsToldAbout) {
  // With num_images erased, the limit reads as 0, so even the first tap toasts the limit and never
  // opens the picker, although pictures are still required.
  doc["cp_options"].erase("num_images");
  doc["cp_options"]["require_images"] = "yes";
  logIn();
  open();
  form->view_pic->btn_add->click();
  EXPECT_TRUE(toasted("حداکثر 0 تصویر میتوانید انتخاب کنید"));
  EXPECT_EQ(picker->openings, 0);
}

}  // namespace
