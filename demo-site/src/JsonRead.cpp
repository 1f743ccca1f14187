/*
 * Reads loosely typed site JSON, taking numbers, flags and texts from whatever type a member
 * holds. Missing or mismatched members give 0, false or "".
 */
#include "JsonRead.h"

#include <cctype>
#include <cstdlib>
#include <string_view>

namespace demo {

long long number(const Json& v) {
  if (v.is_number_integer()) return v.get<long long>();
  // Floats truncate toward zero: 2.9 gives 2.
  if (v.is_number_float()) return static_cast<long long>(v.get<double>());
  if (v.is_boolean()) return v.get<bool>() ? 1 : 0;
  if (!v.is_string()) return 0;
  const std::string& s = v.get_ref<const std::string&>();
  size_t i = 0;
  while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i]))) ++i;
  bool neg = false;
  if (i < s.size() && (s[i] == '-' || s[i] == '+')) neg = s[i++] == '-';
  long long n = 0;
  // Digits stop being read once n reaches 10^15, so a long digit run cannot overflow. Examples:
  // "12abc" gives 12, " -7" gives -7, "abc" gives 0.
  for (; i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])) && n < 1000000000000000LL; ++i)
    n = n * 10 + (s[i] - '0');
  return neg ? -n : n;
}

long long number(const Json& object, const char* key) {
  if (!object.is_object()) return 0;
  auto it = object.find(key);
  return it == object.end() ? 0 : number(*it);
}

bool truth(const Json& v) {
  if (v.is_boolean()) return v.get<bool>();
  // Numbers compare as double, so 0.5 is true.
  if (v.is_number()) return v.get<double>() != 0;
  if (!v.is_string()) return false;
  const std::string& s = v.get_ref<const std::string&>();
  size_t i = s.find_first_not_of(" \t\r\n");
  if (i != std::string::npos && (s[i] == '+' || s[i] == '-')) ++i;
  while (i < s.size() && s[i] == '0') ++i;
  // After the sign and leading zeros, the first character decides: "007" and "Yes" are true, while
  // "000" and "no" are false.
  return i < s.size() && std::string_view("YyTt123456789").find(s[i]) != std::string_view::npos;
}

std::string text(const Json& v) {
  if (v.is_string()) return v.get<std::string>();
  if (v.is_number_integer()) return std::to_string(v.get<long long>());
  // Floats go through dump, so 2.5 gives "2.5".
  if (v.is_number()) return v.dump();
  return "";
}

std::string text(const Json& object, const char* key) {
  if (!object.is_object()) return "";
  auto it = object.find(key);
  return it == object.end() ? "" : text(*it);
}

std::string dump(const Json& v) { return v.dump(-1, ' ', false, Json::error_handler_t::replace); }

const Json* objectMember(const Json& object, const char* key) {
  if (!object.is_object()) return nullptr;
  auto it = object.find(key);
  return it != object.end() && it->is_object() ? &*it : nullptr;
}

}  // namespace demo
