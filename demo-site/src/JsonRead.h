#pragma once

#include <nlohmann/json.hpp>
#include <string>

// The site's JSON; member order is kept so fixtures come back as they were
// written.
using Json = nlohmann::ordered_json;

namespace demo {

// Whole number of a JSON number or of the leading integer of a text; anything
// else 0.
long long number(const Json& v);
long long number(const Json& object, const char* key);
// The site's flags: true, a non-zero number, or a text starting (after blanks,
// sign, zeros) Y/T/1-9.
bool truth(const Json& v);
// A member's text: strings as they are, numbers in decimal; anything else "".
std::string text(const Json& object, const char* key);
std::string text(const Json& v);
// A member that is an object, or nullptr when it is missing or of another
// type (or the value is no object).
const Json* objectMember(const Json& object, const char* key);
// Compact JSON of a value that never throws on bad UTF-8.
std::string dump(const Json& v);

}  // namespace demo
