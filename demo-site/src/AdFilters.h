#pragma once

#include <string>

#include "JsonRead.h"

namespace demo {

// Whether an ad's custom field matches one member of a list filter. wanted is a
// text (choice fields compare exactly, text fields by substring), a list of
// texts (any of them), or {"min","max"} (the field's number within both
// bounds). "" and "همه" match every ad.
bool matchesMeta(const Json& ad, const std::string& key, const Json& wanted, const std::string& fieldType);

// Whether the title holds the search text, ASCII letters compared without case;
// "" matches all.
bool titleContains(const Json& ad, const std::string& search);

}  // namespace demo
