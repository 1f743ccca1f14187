/*
 * Tests VCSelectCat, the category chooser, in its filter and new-ad uses. SetUp registers the
 * field screens and a FormScreen under the form's storyboard name. It also stores site settings
 * with two ad forms and queues the category tree as the reply to "tarvex_GET_ads_cat". open pushes
 * a chooser over a fresh root with callType set as a property. Tapping a category with children
 * pushes another chooser level from the list already fetched. Tapping a leaf either stores the
 * choice under "selected__main_filter_cat" and pops to root (filter use) or pushes the form with
 * the category's fields (new-ad use).
 */
#include <gtest/gtest.h>

#include <QToolButton>
#include <QVariant>

#include "AppFixture.h"
#include "SiteDocs.h"
#include "Wait.h"
#include "core/FieldDef.h"
#include "core/PrefSetting.h"
#include "fields/CellCat.h"
#include "fields/FieldsScreens.h"
#include "fields/VCSelectCat.h"
#include "platform/BusyIndicator.h"
#include "platform/Config.h"
#include "platform/NavigationController.h"
#include "platform/Storyboard.h"
#include "platform/TableView.h"
#include "platform/Toast.h"

namespace {

// Stands in for the ad form, which lives in a folder above; it keeps what the chooser hands over.
class FormScreen : public ViewController {};

// Three top-level categories, 10 with the children 11 and 12. Broken entries: 71 names a parent that does not exist;
// 0 and a second 20 name themselves as their parents, which would make 0 a top-level row and 20 a category with
// children, each its own.
Json tree() {
  using sitedocs::category;
  // The tests expect exactly three top-level rows in this array's order (10, 20, 30), with 11
  // before 12 and 20 acting as a leaf, so the chooser must leave out the broken entries.
  return Json::array({category(10, 0, "املاک"), category(11, 10, "فروش"), category(20, 0, "خودرو"),
                      category(12, 10, "اجاره"), category(30, 0, "خدمات"), category(71, 99, "بی سرپرست"),
                      category(0, 0, "صفر"), category(20, 20, "خودرو")});
}

// Forms: 1 (one field) covers 11 and 20, 2 (no fields) covers 12; 30 has none.
Json settingsWithForms() {
  Json doc = sitedocs::settings();
  // Each form_cats value is a PHP-serialized array of category ids as strings; cp_ad_meta gives
  // form 1 one required field at position 1, which the new-ad test expects to arrive as cp_city.
  doc["cp_ad_forms"] = Json::array({{{"id", "1"}, {"form_cats", R"(a:2:{i:0;s:2:"11";i:1;s:2:"20";})"}},
                                    {{"id", "2"}, {"form_cats", R"(a:1:{i:0;s:2:"12";})"}}});
  doc["cp_ad_meta"] = Json::array({{{"form_id", "1"}, {"field_id", "1"}, {"field_pos", "1"}, {"field_req", "1"}}});
  return doc;
}

class SelectCatTest : public AppFixture {
 protected:
  // Every test starts from these settings and this reply; tests that need others overwrite them
  // after SetUp.
  void SetUp() override {
    AppFixture::SetUp();
    registerFieldsScreens(Storyboard::main());
    Storyboard::main().registerScreen("VCNew_EditAD_Custom", [] { return new FormScreen(); });
    sitedocs::storeSettings(settingsWithForms());
    site.reply("tarvex_GET_ads_cat", tree().dump());
  }

  // Pushes the chooser over a root screen, with the use set by name as its openers do.
  VCSelectCat* open(int callType) {
    // Each call makes a new root and navigation, so open can be called again in a loop and root
    // always names the screen the filter use returns to.
    root = new ViewController();
    nav = showInNavigation(root);
    ViewController* chooser = Storyboard::main().instantiateViewControllerWithIdentifier("VCSelectCat");
    chooser->setProperty("callType", callType);
    nav->pushViewController(chooser, false);
    return top();
  }
  VCSelectCat* top() const { return qobject_cast<VCSelectCat*>(nav->topViewController()); }
  // Waits for the row count and for the spinner to stop, so rows are never read while a fetch is
  // still running.
  static bool showsRows(VCSelectCat* chooser, int n) {
    return waitUntil([&] { return chooser->table_cat->numberOfRows() == n && !chooser->loading->isAnimating(); });
  }
  static QStringList rowTexts(VCSelectCat* chooser) {
    QStringList texts;
    for (int row = 0; row < chooser->table_cat->numberOfRows(); ++row)
      texts << qobject_cast<CellCat*>(chooser->table_cat->cellForRow(row))->lbl_title->text();
    return texts;
  }
  // Gives the stored choice as JSON text, which reads "null" when nothing has been stored.
  static QString storedChoice() { return qs(PrefSetting().ReadDicKey("selected__main_filter_cat").dump()); }

  ViewController* root = nullptr;
  NavigationController* nav = nullptr;
};

TEST_F(SelectCatTest, FilterUseListsTheAllCategoriesRowLastAndStoresItsExactChoice) {
  VCSelectCat* chooser = open(VCSelectCat::kMainFilter);
  ASSERT_TRUE(showsRows(chooser, 4));
  // The filter use adds the all-categories row after the three top-level categories; tapping it
  // stores id -1 with that title.
  EXPECT_EQ(rowTexts(chooser), QStringList({"املاک", "خودرو", "خدمات", "همه دستهها"}));

  chooser->table_cat->tapRow(3);
  EXPECT_EQ(nav->topViewController(), root);
  EXPECT_EQ(storedChoice(), R"({"id":-1,"title":"همه دستهها"})");
  // One request in total: choosing pops back without asking the site again.
  EXPECT_EQ(site.count("tarvex_GET_ads_cat"), 1u);
}

TEST_F(SelectCatTest, DeeperLevelAsksNothingAndItsLeafBecomesTheFilter) {
  VCSelectCat* chooser = open(VCSelectCat::kMainFilter);
  ASSERT_TRUE(showsRows(chooser, 4));
  // Tapping 10, which has children 11 and 12, pushes a second chooser that keeps callType, titles
  // the bar with the tapped name and shows the children at once, with no new request.
  chooser->table_cat->tapRow(0);
  VCSelectCat* level = top();
  ASSERT_NE(level, chooser);
  ASSERT_NE(level, nullptr);
  EXPECT_EQ(level->callType(), VCSelectCat::kMainFilter);
  EXPECT_EQ(nav->navigationBar()->titleText(), "املاک");
  EXPECT_EQ(rowTexts(level), QStringList({"فروش", "اجاره"}));
  EXPECT_FALSE(level->loading->isAnimating());

  level->table_cat->tapRow(1);
  EXPECT_EQ(nav->topViewController(), root);
  EXPECT_EQ(storedChoice(), R"({"id":12,"title":"اجاره"})");
  EXPECT_EQ(site.count("tarvex_GET_ads_cat"), 1u);
}

TEST_F(SelectCatTest, NewAdUseOpensTheFormOfTheLeafOrRefusesOneWithout) {
  // Both 0 and kNewAD must act as the new-ad use, with no all-categories row.
  for (int callType : {0, int(VCSelectCat::kNewAD)}) {
    SCOPED_TRACE(callType);
    Toast::clearShownTexts();
    VCSelectCat* chooser = open(callType);
    ASSERT_TRUE(showsRows(chooser, 3));
    EXPECT_EQ(rowTexts(chooser), QStringList({"املاک", "خودرو", "خدمات"}));

    // Row 1 is 20, a leaf that form 1 covers, so the form opens with that title, that id and form
    // 1's single field.
    chooser->table_cat->tapRow(1);
    auto* form = dynamic_cast<FormScreen*>(nav->topViewController());
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->property("str_cat_title").toString(), "خودرو");
    EXPECT_EQ(form->property("cat_id").toInt(), 20);
    const auto fields = form->property("arr_fields").value<FieldDefs>();
    ASSERT_EQ(fields.size(), 1u);
    EXPECT_EQ(fields[0]["field_name"], "cp_city");
    nav->popToViewController(chooser, false);

    // A form without fields is still a form.
    chooser->table_cat->tapRow(0);
    // Row 0 is 10; its second child, 12, belongs to form 2, which has no fields.
    top()->table_cat->tapRow(1);
    form = dynamic_cast<FormScreen*>(nav->topViewController());
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->property("cat_id").toInt(), 12);
    EXPECT_TRUE(form->property("arr_fields").value<FieldDefs>().empty());
    // The way back names the level below, titled after the category tapped to reach it.
    EXPECT_EQ(nav->navigationBar()->backButton()->text(), "املاک");
    nav->popToViewController(chooser, false);

    // Row 2 is 30, which no form covers: the chooser stays on top, one toast is shown and nothing
    // is stored.
    chooser->table_cat->tapRow(2);
    EXPECT_EQ(nav->topViewController(), chooser);
    EXPECT_EQ(Toast::shownTexts(), QStringList({"خطا - فرم آگهی ثبت نشده است"}));
    EXPECT_EQ(storedChoice(), "null");
  }
}

TEST_F(SelectCatTest, RowsShowPerCategoryPricesOnlyWhenTheSiteChargesPerCategory) {
  struct Case {
    const char* name;
    Json options;
    QStringList newAd;  // the filter use adds the all-categories row, priced as free
  };
  const Json prices = {{"10", "30000"}, {"20", 25000}, {"30", "0"}};
  // A priced row is the name, two spaces and the price in parentheses; a price of "0" shows the
  // same suffix used when prices are missing or not numbers.
  const QStringList priced = {"املاک  (30000 تومان)", "خودرو  (25000 تومان)", "خدمات  (رایگان)"};
  const QStringList free = {"املاک  (رایگان)", "خودرو  (رایگان)", "خدمات  (رایگان)"};
  const QStringList names = {"املاک", "خودرو", "خدمات"};
  // Prices show only when charge_ads is "yes" and price_scheme is "category"; with both on, a text
  // price, an empty array or no price_per_cat give every row the free suffix, while either one off
  // leaves plain names. Prices may be strings or numbers, as 20's 25000 is.
  const Case cases[] = {
      {"per category", {{"charge_ads", "yes"}, {"price_scheme", "category"}, {"price_per_cat", prices}}, priced},
      {"text prices",
       {{"charge_ads", "yes"}, {"price_scheme", "category"}, {"price_per_cat", {{"10", "توافقی"}}}},
       free},
      {"empty array", {{"charge_ads", "yes"}, {"price_scheme", "category"}, {"price_per_cat", Json::array()}}, free},
      {"no prices", {{"charge_ads", "yes"}, {"price_scheme", "category"}}, free},
      {"charging off", {{"charge_ads", "no"}, {"price_scheme", "category"}, {"price_per_cat", prices}}, names},
      {"one price for all", {{"charge_ads", "yes"}, {"price_scheme", "single"}, {"price_per_cat", prices}}, names},
  };
  for (const Case& c : cases) {
    Json doc = settingsWithForms();
    // The case's options are merged into the stored cp_options, then the whole document is stored
    // again before each pair of openings.
    doc["cp_options"].update(c.options);
    sitedocs::storeSettings(doc);
    for (int use : {int(VCSelectCat::kNewAD), int(VCSelectCat::kMainFilter)}) {
      SCOPED_TRACE(std::string(c.name) + " " + std::to_string(use));
      VCSelectCat* chooser = open(use);
      QStringList expected = c.newAd;
      if (use == VCSelectCat::kMainFilter)
        expected << (c.newAd == names ? QString("همه دستهها") : QString("همه دستهها  (رایگان)"));
      ASSERT_TRUE(showsRows(chooser, int(expected.size())));
      EXPECT_EQ(rowTexts(chooser), expected);
    }
  }
}

TEST_F(SelectCatTest, FailedCategoryListIsToldAndTheFilterUseStillOffersAllCategories) {
  struct Case {
    const char* reply;  // nullptr: no site answers
    int use;
    QStringList rows;
  };
  const QStringList all = {"همه دستهها"};
  // A reply that is not JSON, one with no categories and an unreachable site all toast the same
  // error. Only the filter use then offers the all-categories row, and only when the site
  // answered.
  const Case cases[] = {
      {"<html>busy</html>", VCSelectCat::kMainFilter, all},
      {R"({"cats": []})", VCSelectCat::kMainFilter, all},
      {"<html>busy</html>", VCSelectCat::kNewAD, {}},
      {nullptr, VCSelectCat::kMainFilter, {}},
      {nullptr, VCSelectCat::kNewAD, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.reply ? c.reply : "no site") + " " + std::to_string(c.use));
    Toast::clearShownTexts();
    site.install();
    if (c.reply)
      site.reply("tarvex_GET_ads_cat", c.reply);
    else
      Config::setSiteUrl(closedSiteUrl());
    VCSelectCat* chooser = open(c.use);
    ASSERT_TRUE(waitUntil([] { return !Toast::shownTexts().isEmpty(); }));
    EXPECT_EQ(Toast::shownTexts(), QStringList({"خطایی رخ داده است"}));
    EXPECT_FALSE(chooser->loading->isAnimating());
    EXPECT_EQ(rowTexts(chooser), c.rows);
    // No rows leaves nothing to tap, so the chooser is popped and popViewController must report
    // that it popped.
    if (c.rows.isEmpty()) {
      EXPECT_TRUE(nav->popViewController(false));
      continue;
    }
    chooser->table_cat->tapRow(0);
    EXPECT_EQ(nav->topViewController(), root);
    EXPECT_EQ(storedChoice(), R"({"id":-1,"title":"همه دستهها"})");
  }
}

TEST_F(SelectCatTest, AFilterListThatFailsAgainOnComingBackStillOffersAllCategoriesOnce) {
  site.reply("tarvex_GET_ads_cat", "<html>busy</html>");
  VCSelectCat* chooser = open(VCSelectCat::kMainFilter);
  ASSERT_TRUE(showsRows(chooser, 1));

  // Pushing and popping a screen over the chooser makes it ask the site again; the helper waits
  // until the request count passes its value from before the push.
  const auto comeBack = [&] {
    const size_t asked = site.count("tarvex_GET_ads_cat");
    nav->pushViewController(new ViewController(), false);
    nav->popViewController(false);
    ASSERT_TRUE(waitUntil([&] { return site.count("tarvex_GET_ads_cat") > asked; }));
  };
  comeBack();
  ASSERT_TRUE(waitUntil([&] { return !chooser->loading->isAnimating(); }));
  // A second failure still leaves one all-categories row, not a second one added to the first.
  EXPECT_EQ(rowTexts(chooser), QStringList({"همه دستهها"}));

  site.reply("tarvex_GET_ads_cat", tree().dump());
  comeBack();
  ASSERT_TRUE(showsRows(chooser, 4));
  // Once the site answers, the fetched categories come first and the all-categories row stays
  // last.
  EXPECT_EQ(rowTexts(chooser).last(), "همه دستهها");
}

}  // namespace
