#pragma once

#include <string>

#include "JsonRead.h"

namespace demo {

// Whether an ad's custom field matches one member of a list filter. wanted is a
// text (one of the field's values equal to it), a list of texts (any of them),
// or {"min","max"} (the field's number within both bounds; a value that is no
// number, such as "توافقی", is outside every range). "" and "همه" match every
// ad.
bool matchesMeta(const Json& ad, const std::string& key, const Json& wanted);

// Whether the title or the description holds the search text, ASCII letters
// compared without case; "" matches all.
bool textContains(const Json& ad, const std::string& search);

}  // namespace demo
