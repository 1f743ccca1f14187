// The field definitions that the new-ad form and the advanced search build their views from.
#include <gtest/gtest.h>

#include "AppFixture.h"
#include "core/AdForms.h"
#include "core/AppSetting.h"
#include "core/PrefSetting.h"
#include "platform/UserDefaults.h"

namespace {

// Form 7 serves categories 30 and 12; form 8 also names 12 but comes later; form 9 has no fields; form 10
// names its category as a number, which names none. Field 4 has two rows; field 99 has none.
const char* const kSettings = R"({
  "cp_ad_fields": [
    {"field_id": "1", "field_name": "price", "field_label": "قیمت", "field_type": "text box", "field_values": ""},
    {"field_id": "2", "field_name": "rooms", "field_label": "اتاق", "field_type": "drop-down", "field_values": "1,2,3"},
    {"field_id": "3", "field_name": "city", "field_label": "شهر", "field_type": "radio", "field_values": "تهران,شیراز"},
    {"field_id": 4, "field_name": "extra", "field_label": "A", "field_type": "checkbox"},
    {"field_id": "4", "field_name": "extra2", "field_label": "B", "field_type": "checkbox", "field_values": "x"},
    {"field_id": "5", "field_name": "map", "field_label": "نقشه", "field_type": "text box", "field_values": ""},
    {"field_id": "6", "field_name": "other", "field_label": "O", "field_type": "text box", "field_values": ""}
  ],
  "cp_ad_forms": [
    {"id": "7", "form_cats": "a:2:{i:0;s:2:\"30\";i:1;s:2:\"12\";}"},
    {"id": "8", "form_cats": "[\"12\"]"},
    {"id": "9", "form_cats": "[\"40\"]"},
    {"id": "10", "form_cats": 2}
  ],
  "cp_ad_meta": [
    {"meta_id": "a", "form_id": "7", "field_id": "1", "field_pos": "3", "field_req": "1", "field_search": "1"},
    {"meta_id": "b", "form_id": "7", "field_id": "99", "field_pos": "1", "field_req": "0", "field_search": "1"},
    {"meta_id": "c", "form_id": "8", "field_id": "6", "field_pos": "0", "field_req": "0", "field_search": "1"},
    {"meta_id": "d", "form_id": 7, "field_id": "2", "field_pos": "10", "field_req": "1", "field_search": "2"},
    {"meta_id": "e", "form_id": "7", "field_id": "3", "field_pos": "9", "field_req": "", "field_search": 1,
     "field_name": "stale"},
    {"meta_id": "f", "form_id": "7", "field_id": "4", "field_pos": "1", "field_req": "0", "field_search": "",
     "field_values": "stale"},
    {"meta_id": "g", "form_id": "7", "field_id": "5", "field_pos": " 3", "field_req": "1", "field_search": "1"}
  ],
  "setting_fields": {
    "price": {"icon": "http://site/i/price.png", "range": "1", "min": "0", "max": 1000},
    "map": {"icon": "http://site/i/map.png"},
    "rooms": []
  }
})";

// Before each test, kSettings is stored under the "setting" key, so AdForms builds its forms from
// these fields, forms, meta rows and setting_fields.
class FormDefsTest : public AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    PrefSetting().WriteKey(QStringLiteral("setting"), QString::fromUtf8(kSettings));
  }

  // Reduces definitions to their field_name strings, so order checks compare plain lists.
  static std::vector<std::string> names(const FieldDefs& defs) {
    std::vector<std::string> out;
    for (const FieldDef& d : defs) out.push_back(json::text(d, "field_name").toStdString());
    return out;
  }
};

TEST_F(FormDefsTest, FirstFormNamingTheCategoryGivesItsFieldsByPosition) {
  // Both ids resolve to form 7, because 12 is also named by form 8 but the earlier form wins. Meta
  // row b is dropped because field 99 has no row. Row f expands into extra and extra2, both at
  // position 1. Trace: f=1, a=3, g=" 3"→3, e=9, d=10. The ties keep row order (a before g). Row d
  // matches although its form_id is the number 7.
  for (int cat : {12, 30}) {
    SCOPED_TRACE(cat);
    const auto form = AdForms().getFormByCatID(cat);
    ASSERT_TRUE(form.has_value());
    // Positions compare as numbers (10 after 9); equal positions keep the form's order.
    EXPECT_EQ(names(*form), (std::vector<std::string>{"extra", "extra2", "price", "map", "city", "rooms"}));
    std::vector<Json> positions;
    for (const FieldDef& d : *form) positions.push_back(d["field_pos"]);
    // Positions come back as JSON numbers, so the strings, including " 3" with its space, are
    // converted.
    EXPECT_EQ(positions, (std::vector<Json>{1, 1, 3, 3, 9, 10}));
  }
}

TEST_F(FormDefsTest, DefinitionCopiesTheFormRowAndTakesTheFieldRowAndItsSetting) {
  // form[2] is price: meta row a, with field_pos turned into the number 3, merged with field row 1
  // and given setting_fields.price as "setting".
  const FieldDefs form = AdForms().getFieldsForInsert(12).value();
  ASSERT_EQ(form.size(), 6u);
  EXPECT_EQ(form[2], Json::parse(R"({"meta_id": "a", "form_id": "7", "field_id": "1", "field_pos": 3,
      "field_req": "1", "field_search": "1", "field_name": "price", "field_label": "قیمت",
      "field_type": "text box", "field_values": "",
      "setting": {"icon": "http://site/i/price.png", "range": "1", "min": "0", "max": 1000}})"));
  // The field row decides the field's keys, also over what the form row carried.
  EXPECT_FALSE(form[0].contains("field_values"));
  // Worked cases: extra2 takes "x" from its own row, and city keeps the name from field row 3 over
  // meta row e's "stale".
  EXPECT_EQ(form[1]["field_values"], "x");
  EXPECT_EQ(form[4]["field_name"], "city");
  // Fields the application has no settings for (or no usable ones) carry no "setting".
  EXPECT_EQ(form[3]["setting"]["icon"], "http://site/i/map.png");
  // Indices 0, 1, 4 and 5 are extra, extra2, city and rooms. The first three have no
  // setting_fields entry, and rooms has only an empty array.
  for (size_t i : {0u, 1u, 4u, 5u}) EXPECT_FALSE(form[i].contains("setting")) << form[i].dump();
}

TEST_F(FormDefsTest, CategoriesWithoutAFormAndFormsWithoutFields) {
  AdForms s;
  // Form 10 names 2 as a bare number, which matches nothing, and no form names 1, 3, 0 or -12.
  // Without a form, insert gives nullopt, while search gives an empty list.
  for (int cat : {2, 1, 3, 0, -12}) {
    SCOPED_TRACE(cat);
    EXPECT_FALSE(s.getFormByCatID(cat).has_value());
    EXPECT_FALSE(s.getFieldsForInsert(cat).has_value());
    EXPECT_TRUE(s.getFieldsForSearch(cat).empty());
  }
  // Form 9 names 40 but has no meta rows, so the result is present but empty. This separates "no
  // form" from "a form without fields".
  const auto empty = s.getFieldsForInsert(40);
  ASSERT_TRUE(empty.has_value());
  EXPECT_TRUE(empty->empty());
}

TEST_F(FormDefsTest, SearchKeepsSearchableFieldsAndRequiresNone) {
  AdForms s;
  const FieldDefs search = s.getFieldsForSearch(12);
  // Only rows whose field_search is "1" or the number 1 stay: a, g and e. Row d ("2") and row f
  // ("") drop out, and field 6 belongs only to form 8. field_req becomes "0" even where the form
  // says "1".
  EXPECT_EQ(names(search), (std::vector<std::string>{"price", "map", "city"}));
  for (const FieldDef& d : search) EXPECT_EQ(d["field_req"], "0") << d.dump();
  // Search results still carry the attached setting.
  EXPECT_EQ(search[0]["setting"]["range"], "1");
  // The form itself keeps its own flags.
  EXPECT_EQ(s.getFieldsForInsert(12).value()[2]["field_req"], "1");
}

TEST_F(FormDefsTest, EachCallOwnsItsDefinitions) {
  AdForms s;
  // Changing a label and clearing the copy must not reach the next call. "A" is extra's label at
  // index 0.
  FieldDefs first = s.getFormByCatID(12).value();
  first[0]["field_label"] = "changed";
  first.clear();
  EXPECT_EQ(s.getFormByCatID(12).value()[0]["field_label"], "A");
}

}  // namespace
