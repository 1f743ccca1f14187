#pragma once

#include <QList>

#include "platform/Json.h"

class CVField;

// The filter of the advanced search: one member per field view that holds a value, keyed by its field's
// "field_name" (a range always holds one), in the views' order, a later view of the same name replacing an earlier
// one; then "category", so only ads of the category the form was built for come back.
namespace SearchFilter {

Json build(const QList<CVField*>& views, int categoryId);

}  // namespace SearchFilter
