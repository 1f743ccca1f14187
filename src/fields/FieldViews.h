#pragma once

#include <QList>
#include <functional>

#include "core/FieldDef.h"

class CVField;
class ViewController;

// The one table by which the advanced search and the ad form choose a view for each field of a category.
namespace FieldViews {

enum class Form { Search, Ad };
enum class Kind { None, TextBox, TextArea, SelectRange, CheckBox, SelectValue, Map };

// The view a field gets in the form; "field_type" is compared exactly and the first rule that applies decides:
// in the ad form the settings' map field ("str_map_field") is a map whatever its type; in the search a "text box"
// whose "setting" / "range" is the text "1" is a range; then "text box", "text area", "checkbox", and "radio" or
// "drop-down" (one choice). Any other type gets no view.
Kind kindFor(const FieldDef& field, Form form);

// A new view of the kind, not set up yet; nullptr for Kind::None. The choice views push their pickers over host.
CVField* make(Kind kind, ViewController* host);

// The views of a form: for each field that gets one, in order, the view is made, handed to place (which puts it in
// the host's stack) and then set up with its field; afterField, when given, runs after every field, also one that
// got no view. Answers the views in that order.
QList<CVField*> build(const FieldDefs& fields, Form form, ViewController* host,
                      const std::function<void(CVField*)>& place, const std::function<void()>& afterField = {});

}  // namespace FieldViews
