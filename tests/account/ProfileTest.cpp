/*
 * Checks the profile screen shown as the navigation root: the sign-out confirmation, which rows
 * show, where each row leads and what its labels read. The fixture's show builds a new profile
 * each time it is called and keeps it in profile, so tests read its widgets directly. reappear
 * pushes and pops a plain controller, so the profile re-reads stored preferences the way it does
 * when the user returns to it.
 */
#include "AccountFixture.h"
#include "account/VCProfile.h"
#include "account/VCWebview.h"
#include "i18n/m_ml_Setting.h"
#include "i18n/m_ml_VCChoseLang.h"
#include "platform/BarButtonItem.h"
#include "platform/ConfirmationDialog.h"

using namespace accounttest;

namespace {

class ProfileTest : public AccountTest {
 protected:
  VCProfile* show() { return profile = showRoot<VCProfile>("VCProfile"); }
  // Leaves the profile and comes back to it, as a user switching screens would.
  void reappear() {
    // Both steps run without animation, so the profile is back on top before the next line reads
    // its labels.
    nav->pushViewController(new ViewController(), false);
    nav->popViewController(false);
  }

  VCProfile* profile = nullptr;
};

// Closing the dialog changes nothing. Its action clears only the has_login flag and leaves the
// stored record and the typed username and password. Signed out, the my-ads row shows a toast
// instead of navigating, and the login row opens the login screen.
TEST_F(ProfileTest, LogoutAsksFirstAndThenOnlyClearsTheFlag) {
  storeSignedIn(earlierUser());
  // Taken before anything is tapped, so the comparison after sign-out proves the record was not
  // touched.
  const Json record = UserRecord::load();
  show();
  EXPECT_EQ(profile->lbl_login->text(), "old");
  profile->v_myads->click();
  EXPECT_EQ(top()->storyboardIdentifier(), "VCMyAds");
  // Returns the profile to the top before the login row is tapped.
  nav->popViewController(false);

  // Going back keeps the user signed in.
  profile->v_login->click();
  // Asserted rather than expected, so first() on the next line never runs on an empty list.
  ASSERT_EQ(ConfirmationDialog::visibleDialogs().size(), 1);
  ConfirmationDialog* dialog = ConfirmationDialog::visibleDialogs().first();
  EXPECT_EQ(dialog->titleText(), "خروج از حساب");
  EXPECT_EQ(dialog->actionButton()->text(), "خروج از حساب");
  EXPECT_EQ(dialog->closeButton()->text(), "بازگشت");
  dialog->tapClose();
  EXPECT_EQ(profile->lbl_login->text(), "old");
  EXPECT_EQ(PrefSetting().ReadKey("has_login"), "YES");

  profile->v_login->click();
  ASSERT_EQ(ConfirmationDialog::visibleDialogs().size(), 1);
  ConfirmationDialog::visibleDialogs().first()->tapAction();
  EXPECT_EQ(profile->lbl_login->text(), "ورود و ثبت نام");
  EXPECT_EQ(PrefSetting().ReadKey("has_login"), "NO");
  EXPECT_EQ(UserRecord::load(), record);
  EXPECT_EQ(UserSetting().getUsername(), "old");
  EXPECT_EQ(UserSetting().getPassword(), "old-typed-pass");

  // Forgets the earlier trip to my-ads, so the emptiness check below sees only what the signed-out
  // tap performed.
  Storyboard::main().clearPerformed();
  profile->v_myads->click();
  EXPECT_EQ(Toast::shownTexts(), QStringList{"لطفا با حساب کاربری خود وارد شوید"});
  EXPECT_EQ(top(), profile);
  EXPECT_TRUE(Storyboard::main().performedSegues().isEmpty());

  profile->v_login->click();
  EXPECT_EQ(top()->storyboardIdentifier(), "VCLogin");
}

// Shows the row only when two or more languages are not marked "hide": a single language hides it,
// and a second hidden language still hides it. Each pass saves the list and then builds a new
// profile, so visibility reflects that list.
TEST_F(ProfileTest, LanguageRowShowsOnlyWithMoreThanOneLanguage) {
  sitedocs::Language hiddenEnglish = sitedocs::english();
  hiddenEnglish.display = "hide";
  const struct {
    Json languages;
    bool shown;
  } cases[] = {
      {sitedocs::languages({sitedocs::persian()}), false},
      {sitedocs::languages({sitedocs::persian(), hiddenEnglish}), false},
      {sitedocs::languages({sitedocs::persian(), sitedocs::english()}), true},
  };
  for (const auto& c : cases) {
    m_ml_Setting().saveLangList(qs(c.languages.dump()));
    show();
    EXPECT_EQ(profile->v_lang->isVisible(), c.shown) << c.languages.dump();
  }
  // The last case leaves the row visible, so the click reaches the language chooser.
  profile->v_lang->click();
  EXPECT_NE(dynamic_cast<m_ml_VCChoseLang*>(top()), nullptr);
}

// Both rows push a web page whose value is the HTML that the stored settings document holds under
// the row's key in app_setting.
TEST_F(ProfileTest, RulesAndAboutOpenTheSettingsHtml) {
  show();
  const Json app = settingsDoc()["app_setting"];
  const std::pair<QPushButton*, const char*> rows[] = {{profile->v_rolls, "str_tools_content"},
                                                       {profile->v_about, "str_about_content"}};
  for (const auto& [row, key] : rows) {
    row->click();
    auto* page = dynamic_cast<VCWebview*>(top());
    ASSERT_NE(page, nullptr) << key;
    EXPECT_EQ(page->type(), 3);
    EXPECT_EQ(page->value(), qs(app[key]));
    nav->popViewController(false);
  }
}

// With nothing stored, the city row shows its field label and the all-cities text. After
// selected_main_filter is written, the stored value appears once the profile reappears, without
// being rebuilt.
TEST_F(ProfileTest, MainFilterRowShowsItsFieldAndTheStoredValue) {
  show();
  EXPECT_EQ(profile->lbl__state1->text(), "انتخاب شهر");
  EXPECT_EQ(profile->lbl_selected_state->text(), "همه");
  PrefSetting().WriteKey("selected_main_filter", "مشهد");
  reappear();
  EXPECT_EQ(profile->lbl_selected_state->text(), "مشهد");
  profile->v_state->click();
  EXPECT_EQ(top()->storyboardIdentifier(), "VCSelectMainFilter");
}

// VCSelectCat is registered as a plain controller, so the test can read the identifier and the
// callType property the send button gives it.
TEST_F(ProfileTest, BarShowsTheAppNameAndLeadsToANewAd) {
  Storyboard::main().registerScreen("VCSelectCat", [] { return new ViewController(); });
  show();
  EXPECT_EQ(profile->btn_appname->title(), "tarvex");
  profile->btn_send->trigger();
  EXPECT_EQ(top()->storyboardIdentifier(), "VCSelectCat");
  EXPECT_EQ(top()->property("callType").toInt(), 1);
}

TEST_F(ProfileTest, FavouritesRowOpensTheFavourites) {
  show();
  profile->v_fav->click();
  EXPECT_EQ(top()->storyboardIdentifier(), "VCFavAds");
}

}  // namespace
