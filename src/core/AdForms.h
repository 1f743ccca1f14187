#pragma once

#include <optional>

#include "core/FieldDef.h"

// Assembles the ad forms of a category from the settings document: the form that covers the category
// ("cp_ad_forms"), its rows ("cp_ad_meta") joined with the field rows ("cp_ad_fields") and their settings
// ("setting_fields"). Holds no state: make one wherever needed.
class AdForms {
 public:
  // The fields of the form that covers the category, by "field_pos"; nothing when no form covers it.
  std::optional<FieldDefs> getFormByCatID(int catId) const;
  std::optional<FieldDefs> getFieldsForInsert(int catId) const;
  // The searchable fields of the category's form, none of them required; empty when no form covers it.
  FieldDefs getFieldsForSearch(int catId) const;
};
