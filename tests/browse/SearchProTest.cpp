/*
 * Checks the advanced search form that VCSearchPro builds from the stored field settings.
 * formSettings defines the fields, maps forms to categories, and marks which fields are
 * searchable. SetUp stores those settings and makes the result list's call answer three ads. show
 * opens a form for a category. choose drives a single-choice wheel and comes back to the form.
 * search presses the button and returns the filter that reached the site. All helpers work on
 * `form` and `nav`, which show sets, so show must run first.
 */
#include <gtest/gtest.h>

#include "AppFixture.h"
#include "SiteDocs.h"
#include "Wait.h"
#include "browse/BrowseScreens.h"
#include "browse/VCCatADList.h"
#include "browse/VCFilterADS.h"
#include "browse/VCSearchPro.h"
#include "core/PrefSetting.h"
#include "fields/CVCheckBox.h"
#include "fields/CVSelectRange.h"
#include "fields/CVSelectValue.h"
#include "fields/CVTextArea.h"
#include "fields/CVTextBox.h"
#include "fields/FieldsScreens.h"
#include "fields/VCSingleChoice.h"
#include "platform/BarButtonItem.h"
#include "platform/NavigationBar.h"
#include "platform/NavigationController.h"
#include "platform/PickerView.h"
#include "platform/StackScrollView.h"
#include "platform/Storyboard.h"

namespace {

// Category 11 has a form of every kind of searchable field; category 12 one of text and choice fields only.
Json formSettings() {
  // Eight fields are defined. Form 1 serves category 11 and form 2 serves category 12, each named
  // in a JSON string inside form_cats.
  Json doc = sitedocs::settings();
  doc["cp_ad_fields"] = Json::parse(R"([
    {"field_id": "1", "field_name": "cp_note", "field_label": "یادداشت", "field_type": "text box", "field_values": ""},
    {"field_id": "2", "field_name": "cp_area", "field_label": "متراژ", "field_type": "text box", "field_values": ""},
    {"field_id": "3", "field_name": "cp_features", "field_label": "امکانات", "field_type": "checkbox",
     "field_values": "آسانسور,پارکینگ"},
    {"field_id": "4", "field_name": "cp_rooms", "field_label": "اتاق", "field_type": "radio", "field_values": "1,2,3"},
    {"field_id": "5", "field_name": "cp_date", "field_label": "تاریخ", "field_type": "date", "field_values": ""},
    {"field_id": "6", "field_name": "cp_year", "field_label": "سال", "field_type": "text box", "field_values": ""},
    {"field_id": "7", "field_name": "cp_about", "field_label": "توضیح", "field_type": "text area", "field_values": ""},
    {"field_id": "8", "field_name": "cp_hidden", "field_label": "پنهان", "field_type": "text box", "field_values": ""}
  ])");
  doc["cp_ad_forms"] = Json::parse(R"([{"id": "1", "form_cats": "[\"11\"]"}, {"id": "2", "form_cats": "[\"12\"]"}])");
  Json meta = Json::array();
  int row = 0;
  // Each call adds one meta row. Its running count gives both meta_id and field_pos, so fields
  // appear in the order of the add calls.
  auto add = [&](const char* form, const char* field, const char* search) {
    ++row;
    meta.push_back({{"meta_id", std::to_string(row)},
                    {"form_id", form},
                    {"field_id", field},
                    {"field_pos", std::to_string(row)},
                    {"field_req", "1"},
                    {"field_search", search}});
  };
  // Form 1 lists fields 1 to 6 as searchable. Field 8 is added with field_search "0" and gets no
  // view.
  for (const char* field : {"1", "2", "3", "4", "5", "6"}) add("1", field, "1");
  add("1", "8", "0");
  // Form 2 lists fields 1, 7, 3 and 4 in that order, which gives the shape "T-A-C-V-B".
  for (const char* field : {"1", "7", "3", "4"}) add("2", field, "1");
  doc["cp_ad_meta"] = meta;
  // Only cp_area has range as the string "1", so it alone becomes a range view from 0 to 100.
  doc["setting_fields"] = Json::parse(R"({
    "cp_area": {"range": "1", "min": "0", "max": "100"},
    "cp_year": {"range": 1, "min": "1370", "max": "1403"}
  })");
  return doc;
}

class SearchProTest : public AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    registerBrowseScreens(Storyboard::main());
    registerFieldsScreens(Storyboard::main());
    sitedocs::storeSettings(formSettings());
    // The result screen that a search opens asks this call.
    site.reply("tarvex_new_get_ads", sitedocs::ads(1, 3).dump());
  }

  void show(int catId, const QString& title) {
    form = new VCSearchPro();
    form->setSelectedCatID(catId);
    form->setSelectedCatTitle(title);
    nav = showInNavigation(form);
  }

  // The stack top to bottom: T text box, A text area, R range, C multiple choice, V single choice, - line, B button.
  QString stackShape() const {
    QString shape;
    for (QWidget* view : form->formStack->arrangedViews()) {
      if (view == form->btnSearch)
        shape += 'B';
      else if (qobject_cast<CVTextBox*>(view))
        shape += 'T';
      else if (qobject_cast<CVTextArea*>(view))
        shape += 'A';
      else if (qobject_cast<CVSelectRange*>(view))
        shape += 'R';
      else if (qobject_cast<CVCheckBox*>(view))
        shape += 'C';
      else if (qobject_cast<CVSelectValue*>(view))
        shape += 'V';
      else if (view->objectName() == "separator")
        shape += '-';
      else
        shape += '?';
    }
    return shape;
  }

  template <class View>
  View* viewOf(const char* fieldName) const {
    // The view is matched by the field_name of its field data. The result is null when no view has
    // that name or its type is not View.
    for (CVField* view : form->views())
      if (json::text(view->data_field, "field_name") == fieldName) return qobject_cast<View*>(view);
    return nullptr;
  }

  // Picks a row of a single choice on its wheel, as the user does.
  void choose(const char* fieldName, int row) {
    // The select button pushes the single-choice screen.
    viewOf<CVSelectValue>(fieldName)->btn_select->click();
    auto* wheel = qobject_cast<VCSingleChoice*>(nav->topViewController());
    ASSERT_NE(wheel, nullptr);
    wheel->picker->selectRow(row);
    // The delegate call is made directly, as the wheel would make it once it stops on the row.
    wheel->wheel->didSelectRow(wheel->picker, row);  // the wheel came to rest there
    wheel->btnSelect->click();
    // Deleting the closed chooser first means the top screen checked below is the form.
    flushDeletes();
    ASSERT_EQ(nav->topViewController(), form);
  }

  // Starts the search; answers the filter the site received for page 1.
  Json search() {
    // Old requests are cleared so that a count of 1 means the request from this search alone.
    site.clearRequests();
    form->btnSearch->click();
    auto* results = qobject_cast<VCFilterADS*>(nav->topViewController());
    EXPECT_NE(results, nullptr);
    // If no request arrives within the wait, a null Json comes back, and comparing it to the
    // expected filter fails the test.
    if (!waitUntil([&] { return site.count("tarvex_new_get_ads") == 1; })) return nullptr;
    const FakeRequest sent = site.requests("tarvex_new_get_ads").at(0);
    EXPECT_EQ(json::number(sent.in, "page"), 1);
    // The form's results ask for page 1 in pages of 30.
    EXPECT_EQ(json::number(sent.in, "count"), 30);
    return sent.in["filter"];
  }

  void back() {
    nav->popViewController(false);
    flushDeletes();
  }

  VCSearchPro* form = nullptr;
  NavigationController* nav = nullptr;
};

TEST_F(SearchProTest, FormHasAViewPerSearchableFieldAndALineAfterEveryField) {
  show(11, "آپارتمان");
  // Unknown type: a line, no view; "range" as the number 1: a plain text view.
  EXPECT_EQ(stackShape(), "T-R-C-V--T-B");
  // The five views are note, area, features, rooms and year.
  EXPECT_EQ(form->views().size(), 5);
  EXPECT_FALSE(form->btnSearch->isHidden());
  // Views report field_req "0" although every meta row says "1".
  for (CVField* view : form->views()) EXPECT_EQ(json::text(view->data_field, "field_req"), "0");
  // Views and lines span the form less 15 on each side.
  const int width = form->width() - 30;
  EXPECT_TRUE(waitUntil([&] {
    for (QWidget* row : form->formStack->arrangedViews())
      if (row != form->btnSearch && row->width() != width) return false;
    return true;
  }));
  EXPECT_EQ(form->title(), "فیلتر در آپارتمان");
  EXPECT_EQ(nav->navigationBar()->titleText(), "فیلتر در آپارتمان");
  ASSERT_TRUE(nav->navigationBar()->titleFont().has_value());
  // The navigation bar title uses the app font at size 17.
  EXPECT_EQ(*nav->navigationBar()->titleFont(), PrefSetting::getFont(17));
}

TEST_F(SearchProTest, UntouchedRangeAndOneChoiceMakeTheWholeFilterWithTheCategory) {
  show(11, "آپارتمان");
  choose("cp_rooms", 1);
  // The untouched range sends its settings bounds as numbers, 0 and 100. Row 1 of "1,2,3" sends
  // "2". The empty note and year fields and the unticked features are left out, and the category
  // goes in as a number.
  EXPECT_EQ(search(), Json({{"cp_area", {{"min", 0}, {"max", 100}}}, {"cp_rooms", "2"}, {"category", 11}}));
}

TEST_F(SearchProTest, EmptyFieldsGiveOnlyTheCategoryAndWhatIsEnteredStaysForTheNextSearch) {
  show(12, "موبایل");
  // Form 2 gives note T, about A, features C, rooms V, then the button.
  EXPECT_EQ(stackShape(), "T-A-C-V-B");
  EXPECT_EQ(search(), Json({{"category", 12}}));

  back();
  viewOf<CVTextBox>("cp_note")->txt_value->setText("نو");
  // Multi-line text areas take their value with setPlainText.
  viewOf<CVTextArea>("cp_about")->txt_value->setPlainText("بدون خط");
  // Row 2 of "1,2,3" is "3".
  choose("cp_rooms", 2);
  EXPECT_EQ(search(), Json({{"cp_note", "نو"}, {"cp_about", "بدون خط"}, {"cp_rooms", "3"}, {"category", 12}}));
  back();
  // After going back, the form still holds what was typed.
  EXPECT_EQ(viewOf<CVTextBox>("cp_note")->txt_value->text(), "نو");
}

TEST_F(SearchProTest, CategoryWithoutSearchableFieldsHasNoButton) {
  // 99 matches no form's categories and 0 is no category, so both get only the hidden button.
  for (int catId : {99, 0}) {
    SCOPED_TRACE(catId);
    show(catId, "خدمات");
    EXPECT_EQ(stackShape(), "B");
    EXPECT_TRUE(form->btnSearch->isHidden());
  }
}

TEST_F(SearchProTest, TheCategoryAdListOpensTheFormOfItsCategory) {
  site.reply("tarvex_GET_ads", sitedocs::ads(1, 2).dump());
  auto* list = qobject_cast<VCCatADList*>(Storyboard::main().instantiateViewControllerWithIdentifier("VCCatADList"));
  ASSERT_NE(list, nullptr);
  // The category ID and title that the list passes on to the form it opens.
  list->setCat_id(12);
  list->setCat_title("موبایل");
  nav = showInNavigation(list);
  list->btn_filter->trigger();
  form = qobject_cast<VCSearchPro*>(nav->topViewController());
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(form->title(), "فیلتر در موبایل");
  EXPECT_EQ(stackShape(), "T-A-C-V-B");
  EXPECT_EQ(search(), Json({{"category", 12}}));
}

}  // namespace
