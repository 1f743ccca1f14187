/*
 * Checks how FieldViews picks a view kind for each field definition in the search and ad forms,
 * and how build turns a field list into views that are placed and then set up. The map field's
 * name comes from the stored settings, so each test stores settings before it asks.
 */
#include "FieldsFixture.h"
#include "fields/CVField.h"
#include "fields/CVSelectValue.h"
#include "fields/CVTextBox.h"
#include "fields/FieldViews.h"

using namespace fieldstest;
using FieldViews::Form;
using FieldViews::Kind;

namespace {

// One row holds a trace label, the definition, and the kind expected in the search form and in the
// ad form.
struct TableCase {
  const char* what;
  Json field;
  Kind search;
  Kind ad;
};

// Returns a copy of the definition with its setting object replaced.
Json withSetting(Json f, const Json& setting) {
  f["setting"] = setting;
  return f;
}

class FieldViewsTableTest : public AppFixture {};

TEST_F(FieldViewsTableTest, EachFieldGetsTheViewOfItsFirstMatchingRule) {
  storeSettings(Json::object(), "cp_map");
  // The text "1" as range on a text box makes a range picker, but only in search; the number 1 and
  // "0" do not. The map field becomes a map only in the ad form, whatever its type. Types must
  // match exactly, so other letter case, a missing type or a non-text type give no view.
  const TableCase cases[] = {
      {"one line", field("cp_title", "text box"), Kind::TextBox, Kind::TextBox},
      {"range as the text 1", withSetting(field("cp_price", "text box"), {{"range", "1"}, {"min", 1}, {"max", 9}}),
       Kind::SelectRange, Kind::TextBox},
      {"range as the number 1", withSetting(field("cp_price", "text box"), {{"range", 1}}), Kind::TextBox,
       Kind::TextBox},
      {"range 0", withSetting(field("cp_price", "text box"), {{"range", "0"}}), Kind::TextBox, Kind::TextBox},
      {"no setting", field("cp_price", "text box"), Kind::TextBox, Kind::TextBox},
      {"range on a text area", withSetting(field("cp_body", "text area"), {{"range", "1"}}), Kind::TextArea,
       Kind::TextArea},
      {"several lines", field("cp_body", "text area"), Kind::TextArea, Kind::TextArea},
      {"several choices", field("cp_f", "checkbox", "a,b"), Kind::CheckBox, Kind::CheckBox},
      {"radio", field("cp_r", "radio", "a,b"), Kind::SelectValue, Kind::SelectValue},
      {"drop-down", field("cp_d", "drop-down", "a,b"), Kind::SelectValue, Kind::SelectValue},
      {"map field typed text box", field("cp_map", "text box"), Kind::TextBox, Kind::Map},
      {"map field typed checkbox", field("cp_map", "checkbox"), Kind::CheckBox, Kind::Map},
      {"map field of an unknown type", field("cp_map", "location"), Kind::None, Kind::Map},
      {"unknown type", field("cp_x", "date"), Kind::None, Kind::None},
      {"type in other letter case", field("cp_x", "Text Box"), Kind::None, Kind::None},
      {"no type", Json{{"field_name", "cp_x"}}, Kind::None, Kind::None},
      {"type not a text", Json{{"field_name", "cp_x"}, {"field_type", 1}}, Kind::None, Kind::None},
  };
  for (const TableCase& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(FieldViews::kindFor(c.field, Form::Search), c.search);
    EXPECT_EQ(FieldViews::kindFor(c.field, Form::Ad), c.ad);
  }
}

TEST_F(FieldViewsTableTest, ASiteWithoutMapFieldHasNoMapView) {
  // A null map name leaves str_map_field unset.
  storeSettings(Json::object(), nullptr);
  EXPECT_EQ(FieldViews::kindFor(Json{{"field_type", "text box"}}, Form::Ad), Kind::TextBox);
  EXPECT_EQ(FieldViews::kindFor(field("cp_map", "text box"), Form::Ad), Kind::TextBox);
  // An empty map name must not make a definition without field_name count as the map field.
  storeSettings(Json::object(), "");
  EXPECT_EQ(FieldViews::kindFor(Json{{"field_type", "text box"}}, Form::Ad), Kind::TextBox);
}

class FieldViewsBuildTest : public FieldsTest {};

TEST_F(FieldViewsBuildTest, ViewsComeInTheFieldsOrderPlacedBeforeTheyAreSetUp) {
  showHost();
  // The date field has no view kind and is skipped, so three definitions give two views, in order.
  const FieldDefs fields = {field("cp_a", "text box"), field("cp_x", "date"), field("cp_b", "radio", "x,y")};
  QStringList namesWhenPlaced;
  const QList<CVField*> views = FieldViews::build(fields, Form::Ad, host, [&](CVField* view) {
    namesWhenPlaced.append(json::text(view->data_field, "field_name"));
    place(view);
  });
  ASSERT_EQ(views.size(), 2);
  // Each view is handed to the placing callback before setup, while its data_field still holds no
  // name.
  EXPECT_EQ(namesWhenPlaced, QStringList({QString(), QString()}));
  ASSERT_NE(qobject_cast<CVTextBox*>(views[0]), nullptr);
  auto* choice = qobject_cast<CVSelectValue*>(views[1]);
  ASSERT_NE(choice, nullptr);
  EXPECT_EQ(views[0]->lbl_name->text(), "برچسب cp_a");
  EXPECT_EQ(json::text(views[1]->data_field, "field_name"), "cp_b");
  // The choice view records the host as parentVC, and the placed text box has the host as its
  // parent widget.
  EXPECT_EQ(choice->parentVC, host);
  EXPECT_EQ(views[0]->parentWidget(), host);
}

}  // namespace
