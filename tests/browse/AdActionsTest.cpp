/*
 * Tests the ad page's actions: favourites that add and remove stored entries, the call screen that
 * builds tel and sms links, sharing and the picture gallery, the choice of edit form by category,
 * and the delete and sold requests with their replies. SetUp registers the browse screens, plain
 * screens for the edit forms and the goEdit segue, and stores settings naming cp__ as the phone
 * field. open() pushes a VCShowAD over a plain screen and clears the recorded segues, so each
 * check starts with the page on top and sees only the segues its own taps cause.
 */
#include <gtest/gtest.h>

#include <QUrlQuery>

#include "AppFixture.h"
#include "Doubles.h"
#include "SiteDocs.h"
#include "Wait.h"
#include "browse/BrowseScreens.h"
#include "browse/FavStore.h"
#include "browse/VCPicGallery.h"
#include "browse/VCShowAD.h"
#include "browse/VCShowADCall.h"
#include "core/FieldDef.h"
#include "core/PrefSetting.h"
#include "platform/BarButtonItem.h"
#include "platform/Config.h"
#include "platform/ConfirmationDialog.h"
#include "platform/NavigationController.h"
#include "platform/ShareSheet.h"
#include "platform/Storyboard.h"
#include "platform/Toast.h"

namespace {

// An ad in category 12, which the first edit case lists, with a title mixing Persian, "&" and "#"
// so the sms body and share text show whether they are encoded, a number under cp__ and two
// pictures for the gallery's "1/2".
Json adRecord(int id) {
  Json ad = sitedocs::ad(id);
  ad["cat_id"] = 12;
  ad["post_title"] = "گوشی & شارژر #2";
  ad["post_meta"]["cp__"] = {"0912 000 1111"};
  ad["images"] = {"http://127.0.0.1:1/a.png", "http://127.0.0.1:1/b.png"};
  return ad;
}

class AdActionsTest : public AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    registerBrowseScreens(Storyboard::main());
    // The edit forms live in another folder: plain screens stand in for them here.
    for (const char* form : {"VCNew_EditAD", "VCNew_EditAD_Custom"})
      Storyboard::main().registerScreen(form, [] { return new ViewController(); });
    Storyboard::main().registerSegue("VCShowAD", "goEdit", "VCNew_EditAD", SegueKind::Push);
    Json doc = sitedocs::settings();
    // cp__ is where adRecord keeps the number, so the call screen is expected to show "0912 000
    // 1111".
    doc["app_setting"]["str_tell_fields"] = "cp__";
    sitedocs::storeSettings(doc);
  }

  VCShowAD* open(const Json& ad, bool mine = false) {
    page = new VCShowAD();
    page->setStoryboardIdentifier("VCShowAD");
    page->setAD(ad);
    page->setMyAD(mine);
    below = new ViewController();
    nav = showInNavigation(below);
    nav->pushViewController(page, false);
    // Cleared after the push, so performedIdentifiers later holds only what the test's own tap
    // performed.
    Storyboard::main().clearPerformed();
    return page;
  }
  ViewController* top() const { return nav->topViewController(); }
  // The raw fav_list array, entries that are not ads included, unlike FavStore().ads().
  static Json stored() { return PrefSetting().ReadArrKey("fav_list"); }
  bool toastShown(const QString& text) {
    return waitUntil([&] { return Toast::shownTexts().contains(text); });
  }

  VCShowAD* page = nullptr;
  ViewController* below = nullptr;
  NavigationController* nav = nullptr;
};

TEST_F(AdActionsTest, FavouriteTapsAppendAndRemoveByIdAndLeaveOtherEntriesAlone) {
  Json other = sitedocs::ad(1);
  other["images"] = nullptr;
  other["post_meta"]["cp_features"] = {"آسانسور", "بالکن"};
  other["nested"] = {{"a", {1, nullptr, {{"b", nullptr}}}}};
  // A string and a number sit beside the real ad; toggling must leave all three exactly as they
  // were, which before records.
  PrefSetting().WriteArrKey("fav_list", Json::array({other, "not an ad", 42}));
  const Json before = stored();

  open(adRecord(5));
  page->click_fav();
  EXPECT_TRUE(page->btn_fav->isChecked());
  EXPECT_EQ(stored().back(), adRecord(5));
  page->click_fav();
  EXPECT_FALSE(page->btn_fav->isChecked());
  EXPECT_EQ(stored(), before);
  // ads() skips the string and the number while the raw array keeps them.
  ASSERT_EQ(FavStore().ads().size(), 1u);
  EXPECT_EQ(FavStore().ads()[0], other);  // nulls and nested lists come back as the site sent them

  // On a favourite two taps move it to the end; a store with it twice loses both copies.
  Json first = adRecord(5);
  // The stored copies carry the ID as the string "5", yet the page for adRecord(5) still opens
  // checked.
  first["ID"] = "5";
  PrefSetting().WriteArrKey("fav_list", Json::array({first, other, first}));
  open(adRecord(5));
  EXPECT_TRUE(page->btn_fav->isChecked());
  page->click_fav();
  // The first tap removes both copies, leaving only other; the second appends one fresh copy at
  // the end.
  EXPECT_EQ(stored(), Json::array({other}));
  page->click_fav();
  EXPECT_EQ(stored(), Json::array({other, adRecord(5)}));
}

TEST_F(AdActionsTest, CallScreenCallsAndTextsWithEachPartEncodedAndDoesNothingWithoutANumber) {
  UrlOpenerRecorder opener;
  open(adRecord(5));
  page->btn_call->click();
  auto* call = dynamic_cast<VCShowADCall*>(top());
  ASSERT_NE(call, nullptr);
  EXPECT_EQ(call->lbl_tell->text(), "0912 000 1111");
  EXPECT_EQ(call->lbl_sms->text(), "0912 000 1111");
  call->btn_tell->click();
  call->btn_sms->click();
  ASSERT_EQ(opener.opened().size(), 2);
  EXPECT_EQ(opener.opened()[0].scheme(), "tel");
  EXPECT_EQ(opener.opened()[0].path(), "0912 000 1111");
  const QUrl sms = opener.opened()[1];
  EXPECT_EQ(sms.scheme(), "sms");
  EXPECT_EQ(sms.path(), "0912 000 1111");
  // Decoding gives back "&" and "#" whole, so they were encoded rather than splitting the query or
  // starting a fragment.
  EXPECT_EQ(QUrlQuery(sms).queryItemValue("body", QUrl::FullyDecoded), "گوشی & شارژر #2");
  EXPECT_FALSE(sms.hasFragment());

  // An empty number and the text "(null)" both count as none: empty labels, and taps open nothing,
  // so the count below stays at the two earlier links.
  for (const char* absent : {"", "(null)"}) {
    auto* none = new VCShowADCall();
    none->setStr_mobile(absent);
    none->setStr_ad_title("x");
    nav->pushViewController(none, false);
    EXPECT_TRUE(none->lbl_tell->text().isEmpty());
    EXPECT_TRUE(none->lbl_sms->text().isEmpty());
    none->btn_tell->click();
    none->btn_sms->click();
  }
  EXPECT_EQ(opener.opened().size(), 2);
}

TEST_F(AdActionsTest, ShareHandsTheTitleAndTheAdsLinkAndTheSliderOpensTheGallery) {
  open(adRecord(5));
  page->btn_share->click();
  ASSERT_EQ(ShareSheet::visibleSheets().size(), 1);
  EXPECT_EQ(ShareSheet::visibleSheets()[0]->text(), "گوشی & شارژر #2");
  // The link is the site's address with post_type=ad_listing and p set to the ad's id.
  EXPECT_EQ(ShareSheet::visibleSheets()[0]->link(), QUrl(site.url() + "/?post_type=ad_listing&p=5"));

  // Calls the slideshow's delegate directly, as a tap on the slider would.
  page->slideshow->delegate()->slideShowDidClick(page->slideshow);
  auto* gallery = dynamic_cast<VCPicGallery*>(top());
  ASSERT_NE(gallery, nullptr);
  EXPECT_EQ(gallery->title(), "گوشی & شارژر #2");
  EXPECT_EQ(gallery->arrPic(), QStringList({"http://127.0.0.1:1/a.png", "http://127.0.0.1:1/b.png"}));
  // The counter reads position over total: the first of the two pictures.
  EXPECT_EQ(gallery->lbl_counter->text(), "1/2");
}

TEST_F(AdActionsTest, EditOpensTheCategorysFormWhenItHasOneEvenAnEmptyOneElseTheFixedForm) {
  struct Case {
    Json forms;
    const char* segue;
  };
  // form_cats is JSON text inside a string; 12 matches the ad's category and opens goEditCF, while
  // 40 or no forms at all fall back to goEdit.
  for (const Case& c :
       {Case{Json::array({{{"id", 1}, {"form_cats", "[\"12\"]"}}}), "goEditCF"},
        Case{Json::array({{{"id", 1}, {"form_cats", "[\"40\"]"}}}), "goEdit"}, Case{Json(nullptr), "goEdit"}}) {
    Json doc = sitedocs::settings();
    doc["cp_ad_forms"] = c.forms;
    doc["cp_ad_meta"] = Json::array();
    sitedocs::storeSettings(doc);
    open(adRecord(5), true);
    page->btn_edit->trigger();
    EXPECT_EQ(Storyboard::main().performedIdentifiers(), QStringList({c.segue}));
    EXPECT_EQ(top()->property("edit").toBool(), true);
    EXPECT_EQ(top()->property("dic_edit_ad").value<Json>(), adRecord(5));
    // Both forms get edit and the ad; only the category's form also gets arr_fields.
    EXPECT_EQ(top()->property("arr_fields").isValid(), std::string(c.segue) == "goEditCF");
  }
}

TEST_F(AdActionsTest, DeleteAsksFirstAndSuccessPopsBackWhileRefusalsAndFailuresSayso) {
  // Here error 1 is success: the confirmed delete pops back to below.
  site.reply("tarvex_delete_ads", R"({"error":1})");
  open(adRecord(5), true);
  page->btn_remove->trigger();
  ASSERT_EQ(ConfirmationDialog::visibleDialogs().size(), 1);
  ConfirmationDialog* dialog = ConfirmationDialog::visibleDialogs()[0];
  EXPECT_EQ(dialog->titleText(), "حذف آگهی");
  EXPECT_EQ(dialog->subtitleText(), "آیا از حذف آگهی مطمین هستید؟");
  EXPECT_EQ(dialog->actionButton()->text(), "بله آگهی را حذف کن");
  dialog->tapClose();
  // Closing the dialog sends nothing within 300 ms.
  EXPECT_FALSE(site.waitForRequests(1, 300));

  page->btn_remove->trigger();
  ConfirmationDialog::visibleDialogs()[0]->tapAction();
  ASSERT_TRUE(site.waitForRequests(1));
  EXPECT_EQ(site.requests()[0].key, "tarvex_delete_ads");
  // The ad's id is sent as JSON in the "in" parameter.
  EXPECT_EQ(site.requests()[0].params.at("in"), R"({"id":5})");
  ASSERT_TRUE(waitUntil([&] { return top() == below; }));

  // Refused, not JSON, no reply at all: the page stays and says so.
  for (const char* reply : {R"({"error":0})", "<html>oops</html>", R"({"error":2})"}) {
    Toast::clearShownTexts();
    site.reply("tarvex_SET_sold", reply);
    open(adRecord(5), true);
    page->btn_sale->trigger();
    ASSERT_TRUE(toastShown("خطایی رخ داده است"));
    EXPECT_EQ(top(), page);
  }
  Toast::clearShownTexts();
  // closedSiteUrl gives a request with no reply; the page left by the last loop pass must still be
  // on top.
  Config::setSiteUrl(closedSiteUrl());
  page->btn_sale->trigger();
  ASSERT_TRUE(toastShown("خطایی رخ داده است"));
  EXPECT_EQ(top(), page);
}

TEST_F(AdActionsTest, ASuccessThatComesLatePopsNothingElse) {
  // The reply comes 300 ms late, so the next steps happen before the success arrives.
  site.reply("tarvex_SET_sold", R"({"error":1})", 300);
  // Another screen opened over the page meanwhile stays.
  open(adRecord(5), true);
  page->btn_sale->trigger();
  page->btn_call->click();
  ViewController* over = top();
  ASSERT_NE(over, page);
  ASSERT_TRUE(site.waitForRequests(1));
  // For 600 ms the call screen must stay on top; the late success may not pop it.
  EXPECT_FALSE(waitUntil([&] { return top() != over; }, 600));

  // The page closed meanwhile: the list it came from stays.
  site.clearRequests();
  open(adRecord(5), true);
  page->btn_sale->trigger();
  nav->popViewController(false);
  // Lets the popped page be destroyed before its reply arrives, so the success must not pop the
  // list below.
  flushDeletes();
  ASSERT_TRUE(site.waitForRequests(1));
  EXPECT_FALSE(waitUntil([&] { return top() != below; }, 600));
}

}  // namespace
