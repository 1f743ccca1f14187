#pragma once

#include <vector>

#include "platform/Json.h"

// One field of a category's form, as the settings reader assembles it: a copy of the form's row for the
// field (with "form_id", "field_id", "field_req", "field_search" and whatever else the site put there), with
// "field_pos" made a number and "field_name", "field_label", "field_type", "field_values" taken from the
// field's own row; "setting" holds the field's FieldSetting, or is absent when the site has none for it.
// Kept as JSON because the site may add keys that travel with the field.
using FieldDef = Json;

// The application's settings of one field, an object with "icon" (picture URL text), "range" (the text "1"
// turns a one-line search field into a range), "min" and "max" (read by their number).
using FieldSetting = Json;

using FieldDefs = std::vector<FieldDef>;
