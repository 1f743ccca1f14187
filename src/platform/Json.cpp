/*
 * Reads loosely typed site JSON into ints, flags and strings without throwing. parse rejects
 * over-deep text before calling the library's non-throwing parse. member and its typed wrappers
 * return nullptr for anything absent or of the wrong type. number, truth and text coerce whichever
 * type is present, clamping to the int range where needed.
 */
#include "platform/Json.h"

#include <QLocale>
#include <cctype>
#include <climits>
#include <cmath>

namespace json {

namespace {
// NaN gives 0, values beyond the int range clamp, and others truncate toward zero, e.g. -2.7 gives
// -2.
int clampToInt(double v) {
  if (std::isnan(v)) return 0;
  if (v >= static_cast<double>(INT_MAX)) return INT_MAX;
  if (v <= static_cast<double>(INT_MIN)) return INT_MIN;
  return static_cast<int>(std::trunc(v));
}

int leadingInteger(const std::string& s) {
  size_t i = 0;
  while (i < s.size() && (s[i] == ' ' || s[i] == '\t' || s[i] == '\n' || s[i] == '\r' || s[i] == '\f' || s[i] == '\v'))
    ++i;
  bool negative = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
  long long v = 0;
  while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
    v = v * 10 + (s[i++] - '0');
    // Accumulation stops once past INT_MAX + 1, so the long long cannot overflow, yet
    // "-2147483648" still yields INT_MIN. " 42abc" gives 42; "-" and "abc" give 0.
    if (v > static_cast<long long>(INT_MAX) + 1) break;
  }
  if (negative) v = -v;
  if (v > INT_MAX) return INT_MAX;
  if (v < INT_MIN) return INT_MIN;
  return static_cast<int>(v);
}
// The deepest nesting of arrays and objects, counted outside strings; stops counting past the limit.
bool nestsWithin(const std::string& text, int limit) {
  int depth = 0;
  bool inString = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      // A backslash skips the escaped character, so an escaped quote does not end the string.
      if (c == '\\')
        ++i;
      else if (c == '"')
        inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > limit) return false;
    } else if (c == ']' || c == '}') {
      // Unbalanced closers just lower the depth; malformed text is left for the real parser to
      // reject.
      --depth;
    }
  }
  return true;
}
}  // namespace

Json parse(const std::string& text, int maxDepth) {
  // The depth check runs before the parser, which would recurse. Text failing it reads as
  // discarded, like a parse error, and nullptr and false make parse return discarded instead of
  // throwing.
  if (!nestsWithin(text, maxDepth)) return Json(Json::value_t::discarded);
  return Json::parse(text, nullptr, false);
}

const Json* member(const Json& object, const char* key) {
  if (!object.is_object()) return nullptr;
  auto it = object.find(key);
  return it == object.end() ? nullptr : &*it;
}

int number(const Json* value) {
  if (!value) return 0;
  if (value->is_boolean()) return value->get<bool>() ? 1 : 0;
  if (value->is_number_integer()) {
    if (value->is_number_unsigned()) {
      const auto u = value->get<unsigned long long>();
      // Unsigned values above INT_MAX clamp; there is no negative case to handle here.
      return u > static_cast<unsigned long long>(INT_MAX) ? INT_MAX : static_cast<int>(u);
    }
    const auto v = value->get<long long>();
    return v > INT_MAX ? INT_MAX : v < INT_MIN ? INT_MIN : static_cast<int>(v);
  }
  if (value->is_number_float()) return clampToInt(value->get<double>());
  if (value->is_string()) return leadingInteger(value->get_ref<const std::string&>());
  return 0;
}

int number(const Json& object, const char* key) { return number(member(object, key)); }

bool truth(const Json* value) {
  if (!value) return false;
  if (value->is_boolean()) return value->get<bool>();
  // Any non-zero number is true, e.g. 0.5.
  if (value->is_number()) return value->get<double>() != 0.0;
  if (!value->is_string()) return false;
  const auto& s = value->get_ref<const std::string&>();
  size_t i = 0;
  while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i]))) ++i;
  // Examples: " -007" and "yes" are true; "000", "" and "no" are false.
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  while (i < s.size() && s[i] == '0') ++i;
  if (i >= s.size()) return false;
  const char c = s[i];
  return c == 'Y' || c == 'y' || c == 'T' || c == 't' || (c >= '1' && c <= '9');
}

bool truth(const Json& object, const char* key) { return truth(member(object, key)); }

QString text(const Json* value) {
  if (!value) return {};
  if (value->is_string()) return qs(value->get_ref<const std::string&>());
  if (value->is_boolean()) return value->get<bool>() ? QStringLiteral("1") : QStringLiteral("0");
  if (value->is_number_unsigned()) return QString::number(value->get<unsigned long long>());
  if (value->is_number_integer()) return QString::number(value->get<long long>());
  if (value->is_number_float()) {
    const double d = value->get<double>();
    // Whole numbers print all their digits, never an exponent, as the site's own templates do.
    if (std::isfinite(d) && d == std::trunc(d)) {
      // Below 9e18 the cast stays within long long. Larger whole numbers print in fixed notation,
      // e.g. 1e20 as twenty-one digits.
      if (std::fabs(d) < 9e18) return QString::number(static_cast<long long>(d));
      return QString::number(d, 'f', 0);
    }
    // Shortest digits that round-trip, e.g. 0.1 prints as "0.1".
    return QString::number(d, 'g', QLocale::FloatingPointShortest);
  }
  return {};
}

QString text(const Json& object, const char* key) { return text(member(object, key)); }

QString string(const Json& object, const char* key) {
  const Json* v = member(object, key);
  return v && v->is_string() ? qs(v->get_ref<const std::string&>()) : QString();
}

const Json* object(const Json& o, const char* key) {
  const Json* v = member(o, key);
  return v && v->is_object() ? v : nullptr;
}

const Json* array(const Json& o, const char* key) {
  const Json* v = member(o, key);
  return v && v->is_array() ? v : nullptr;
}

const Json* first(const Json& o, const char* key) {
  const Json* list = array(o, key);
  return list && !list->empty() ? &list->front() : nullptr;
}

const Json* first(const Json* o, const char* key) { return o ? first(*o, key) : nullptr; }

}  // namespace json
