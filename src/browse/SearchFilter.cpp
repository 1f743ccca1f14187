/*
 * Turns the filled-in field views of the advanced search into one JSON object. valueOf tests each
 * view against the known kinds in turn and yields its value or null, and build keys each non-null
 * value by the view's "field_name".
 */
#include "browse/SearchFilter.h"

#include "fields/CVCheckBox.h"
#include "fields/CVField.h"
#include "fields/CVSelectRange.h"
#include "fields/CVSelectValue.h"
#include "fields/CVTextArea.h"
#include "fields/CVTextBox.h"

namespace SearchFilter {

namespace {

// The member a view adds; null when it adds none.
Json valueOf(const CVField* view) {
  if (auto* text = qobject_cast<const CVTextBox*>(view))
    return text->text().isEmpty() ? Json() : Json(ss(text->text()));
  if (auto* area = qobject_cast<const CVTextArea*>(view))
    return area->text().isEmpty() ? Json() : Json(ss(area->text()));
  if (auto* range = qobject_cast<const CVSelectRange*>(view))
    return Json{{"min", range->getSelectedMin()}, {"max", range->getSelectedMax()}};
  if (auto* many = qobject_cast<const CVCheckBox*>(view)) {
    // An empty selection adds nothing, rather than an empty list.
    if (many->arr_selected.isEmpty()) return Json();
    Json chosen = Json::array();
    for (const QString& text : many->arr_selected) chosen.push_back(ss(text));
    return chosen;
  }
  // A view that matches more than one kind takes the first branch above.
  if (auto* one = qobject_cast<const CVSelectValue*>(view))
    return one->str_selected_value.isEmpty() ? Json() : Json(ss(one->str_selected_value));
  // Any other kind of view adds nothing.
  return Json();
}

}  // namespace

Json build(const QList<CVField*>& views, int categoryId) {
  Json filter = Json::object();
  for (const CVField* view : views) {
    Json value = valueOf(view);
    if (!value.is_null()) filter[ss(json::text(view->data_field, "field_name"))] = std::move(value);
  }
  // Set last, so it replaces any field that is also named "category".
  filter["category"] = categoryId;
  return filter;
}

}  // namespace SearchFilter
