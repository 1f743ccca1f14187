#pragma once

#include <QString>
#include <nlohmann/json.hpp>
#include <string>

// The site's JSON as the application reads it. ordered_json keeps the site's member order and keeps a
// null member apart from a missing one.
using Json = nlohmann::ordered_json;

inline QString qs(const std::string& s) { return QString::fromStdString(s); }
inline std::string ss(const QString& s) { return s.toStdString(); }

namespace json {

// Outside text nested deeper than this does not parse: copying or freeing such a value would overflow the
// stack.
constexpr int kMaxDepth = 128;

// The value of a JSON text, or a discarded value (is_discarded()) when the text does not parse or nests
// deeper than maxDepth. Every text from outside (site replies, stored files) is parsed through this.
Json parse(const std::string& text, int maxDepth = kMaxDepth);

// A member of an object, or nullptr when the value is no object or has no such member.
const Json* member(const Json& object, const char* key);

// The *number* reading: a whole number truncated toward zero, the leading integer of a text (after white
// space and a sign), true 1, false 0; clamped to the 32-bit range; anything else, or nothing, 0.
int number(const Json* value);
int number(const Json& object, const char* key);

// The *truth* reading: a number other than 0, true, or a text whose first significant character (after
// white space, a sign and leading zeros) is one of "YyTt" or a digit 1-9.
bool truth(const Json* value);
bool truth(const Json& object, const char* key);

// The text of a value as the site's templates print it: a text as it is, a whole number without
// decimals, other numbers in their shortest form, a flag as 1 or 0. Null, missing, objects and arrays
// read as missing: a null QString.
QString text(const Json* value);
QString text(const Json& object, const char* key);

// The text of a member when it is a JSON string, else a null QString.
QString string(const Json& object, const char* key);

// A member that must be an object or an array; any other type reads as missing (nullptr).
const Json* object(const Json& object, const char* key);
const Json* array(const Json& object, const char* key);

// The first element of an array member; nullptr when there is no object, no such array, or the array is empty.
const Json* first(const Json& object, const char* key);
const Json* first(const Json* object, const char* key);

}  // namespace json
