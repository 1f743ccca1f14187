/*
 * Finds the form whose category list names the category. It then joins that form's meta rows with
 * the matching field rows, merging the field attributes and per-field settings into each
 * definition before ordering them by position. The insert variant returns the same list. The
 * search variant keeps only the searchable fields and drops their required flag.
 */
#include "core/AdForms.h"

#include <algorithm>
#include <string>

#include "core/AppSetting.h"

namespace {
const char* const kFieldKeys[] = {"field_name", "field_label", "field_type", "field_values"};
}  // namespace

std::optional<FieldDefs> AdForms::getFormByCatID(int catId) const {
  const auto doc = AppSetting::document();
  const Json* forms = json::array(*doc, "cp_ad_forms");
  if (!forms) return std::nullopt;
  // The category is matched as a quoted number inside the form_cats text, so 5 matches "5" but not
  // "15" or "50". The first form that matches wins.
  const std::string catKey = "\"" + std::to_string(catId) + "\"";
  const Json* form = nullptr;
  for (const Json& row : *forms) {
    // A "form_cats" that is no text names no category.
    const Json* cats = json::member(row, "form_cats");
    if (cats && cats->is_string() && cats->get_ref<const std::string&>().find(catKey) != std::string::npos) {
      form = &row;
      break;
    }
  }
  if (!form) return std::nullopt;

  const int formId = json::number(*form, "id");
  const Json* metaRows = json::array(*doc, "cp_ad_meta");
  const Json* fieldRows = json::array(*doc, "cp_ad_fields");
  const Json* settings = json::object(*doc, "setting_fields");
  FieldDefs defs;
  // A covering form with no meta or field table gives an empty list, not nothing.
  if (!metaRows || !fieldRows) return defs;
  for (const Json& meta : *metaRows) {
    if (!meta.is_object() || json::number(meta, "form_id") != formId) continue;
    const int fieldId = json::number(meta, "field_id");
    // Every field row carrying the id adds a definition, so a duplicated field row repeats the
    // field.
    for (const Json& field : *fieldRows) {
      if (!field.is_object() || json::number(field, "field_id") != fieldId) continue;
      // Each definition starts as a copy of the meta row. field_pos is rewritten as a number, and
      // each of the four field keys either takes the field row's value or is removed, so no meta
      // value under those names carries through.
      FieldDef def = meta;
      def["field_pos"] = json::number(meta, "field_pos");
      for (const char* key : kFieldKeys) {
        if (const Json* v = json::member(field, key))
          def[key] = *v;
        else
          def.erase(key);
      }
      const Json* name = json::member(field, "field_name");
      // The setting is looked up by the field's name under setting_fields. Without a text name or
      // a matching object, any "setting" key copied from the meta row is removed.
      const Json* setting = settings && name && name->is_string()
                                ? json::object(*settings, name->get_ref<const std::string&>().c_str())
                                : nullptr;
      if (setting)
        def["setting"] = *setting;
      else
        def.erase("setting");
      defs.push_back(std::move(def));
    }
  }
  // Stable, so fields at the same place keep the site's order.
  std::stable_sort(defs.begin(), defs.end(), [](const FieldDef& a, const FieldDef& b) {
    return json::number(a, "field_pos") < json::number(b, "field_pos");
  });
  return defs;
}

std::optional<FieldDefs> AdForms::getFieldsForInsert(int catId) const { return getFormByCatID(catId); }

FieldDefs AdForms::getFieldsForSearch(int catId) const {
  FieldDefs search;
  const auto form = getFormByCatID(catId);
  if (!form) return search;
  for (const FieldDef& def : *form) {
    if (json::number(def, "field_search") != 1) continue;
    FieldDef copy = def;
    // A search field is never mandatory, whatever the form says. The flag is stored as the text
    // "0".
    copy["field_req"] = "0";
    search.push_back(std::move(copy));
  }
  return search;
}
