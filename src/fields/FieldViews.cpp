/*
 * Maps a field definition to a view kind and a kind to a new view. build runs both over a
 * category's fields and places each view before setting it up.
 */
#include "fields/FieldViews.h"

#include "core/AppSetting.h"
#include "fields/CVCheckBox.h"
#include "fields/CVMap.h"
#include "fields/CVSelectRange.h"
#include "fields/CVSelectValue.h"
#include "fields/CVTextArea.h"
#include "fields/CVTextBox.h"

namespace FieldViews {

namespace {

bool isMapField(const FieldDef& field) {
  // The settings are read again for each field that is checked.
  const Json mapField = AppSetting().getMapField();
  const QString name = json::string(field, "field_name");
  // A site without a map field has none: a field without a name is no match for it.
  return mapField.is_string() && !name.isNull() && name == qs(mapField.get<std::string>());
}

bool isRange(const FieldDef& field) {
  const Json* setting = json::object(field, "setting");
  return setting && json::string(*setting, "range") == QLatin1String("1");
}

}  // namespace

Kind kindFor(const FieldDef& field, Form form) {
  // This rule is checked first, so a map field is never judged by its "field_type".
  if (form == Form::Ad && isMapField(field)) return Kind::Map;
  const QString type = json::string(field, "field_type");
  if (type == QLatin1String("text box"))
    return form == Form::Search && isRange(field) ? Kind::SelectRange : Kind::TextBox;
  if (type == QLatin1String("text area")) return Kind::TextArea;
  if (type == QLatin1String("checkbox")) return Kind::CheckBox;
  if (type == QLatin1String("radio") || type == QLatin1String("drop-down")) return Kind::SelectValue;
  return Kind::None;
}

CVField* make(Kind kind, ViewController* host) {
  switch (kind) {
    case Kind::TextBox:
      return new CVTextBox();
    case Kind::TextArea:
      return new CVTextArea();
    case Kind::CheckBox:
      // Only the choice views take the host, since they push their pickers over it.
      return new CVCheckBox(host);
    case Kind::SelectValue:
      return new CVSelectValue(host);
    case Kind::SelectRange:
      return new CVSelectRange();
    case Kind::Map:
      return new CVMap();
    case Kind::None:
      break;
  }
  return nullptr;
}

QList<CVField*> build(const FieldDefs& fields, Form form, ViewController* host,
                      const std::function<void(CVField*)>& place, const std::function<void()>& afterField) {
  QList<CVField*> views;
  for (const FieldDef& field : fields) {
    if (CVField* view = make(kindFor(field, form), host)) {
      // place runs before setup because setup expects the view to be in the host's stack already;
      // CVMap, for one, starts locating there.
      if (place) place(view);
      view->setup(field);
      views.append(view);
    }
    // This also runs for a field that got no view, so afterField is called once per field rather
    // than once per view.
    if (afterField) afterField();
  }
  return views;
}

}  // namespace FieldViews
