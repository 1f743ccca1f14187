#pragma once

#include <QString>
#include <optional>

#include "fields/FieldViews.h"
#include "platform/Json.h"

// The "title", "desc" and "meta" of an ad request, taken from the form's field values in form order.
class AdBody {
 public:
  // One view's value. Only a one-line text named "post_title" is the title and only a multi-line text named
  // "post_content" the description; every other value goes into "meta" under its name, a later one replacing an
  // earlier. A map without a value is left out, so the ad goes without a location.
  void add(FieldViews::Kind kind, const QString& name, const std::optional<QString>& value);

  QString title;  // null while the form has no title field
  QString desc;   // null while the form has no description field
  Json meta = Json::object();
};
