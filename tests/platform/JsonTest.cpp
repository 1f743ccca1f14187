// The number, truth and text readings every screen uses on the site's JSON.
#include <gtest/gtest.h>

#include <climits>

#include "platform/Json.h"

namespace {

// One row of the table below: the literal placed as member v, and what number, truth and text
// should read from it.
struct Reading {
  const char* json;  // the member "v" of {"v": ...}; nullptr: the member is missing
  int number;
  bool truth;
  const char* text;  // nullptr: reads as missing
};

// Wraps the literal as member v of an object, or returns an empty object for nullptr, so the
// missing case goes through the same lookups.
Json holder(const char* v) { return v ? Json::parse(std::string("{\"v\":") + v + "}") : Json::object(); }

// Numbers truncate toward zero (3.9 gives 3, -3.9 gives -3) and clamp when out of range
// (3000000000 gives INT_MAX). Texts skip leading white space, take an optional sign and digits,
// and stop at the first other character, so "  \t\n-42abc" gives -42 and "- 5" gives 0. Whole
// numbers print without a fraction ("5.0" gives "5"). Zero-valued texts are false, yet " YES",
// "true" and "T" are true while "no" and "abc" are false. Null, arrays, objects and a missing
// member give a null text.
const Reading kReadings[] = {
    // numbers
    {"0", 0, false, "0"},
    {"7", 7, true, "7"},
    {"-7", -7, true, "-7"},
    {"3.9", 3, true, "3.9"},
    {"-3.9", -3, true, "-3.9"},
    {"0.5", 0, true, "0.5"},
    {"5.0", 5, true, "5"},
    {"-0.0", 0, false, "0"},
    {"1e15", INT_MAX, true, "1000000000000000"},
    {"3000000000", INT_MAX, true, "3000000000"},
    {"-3000000000", INT_MIN, true, "-3000000000"},
    {"18446744073709551615", INT_MAX, true, "18446744073709551615"},
    {"-1e20", INT_MIN, true, "-100000000000000000000"},
    // flags
    {"true", 1, true, "1"},
    {"false", 0, false, "0"},
    // texts
    {"\"12\"", 12, true, "12"},
    {"\"  \\t\\n-42abc\"", -42, true, "  \t\n-42abc"},
    {"\"+8\"", 8, true, "+8"},
    {"\"007\"", 7, true, "007"},
    {"\"3.9\"", 3, true, "3.9"},
    {"\"0.0\"", 0, false, "0.0"},
    {"\"000\"", 0, false, "000"},
    {"\"-0\"", 0, false, "-0"},
    {"\"abc\"", 0, false, "abc"},
    {"\"\"", 0, false, ""},
    {"\"- 5\"", 0, false, "- 5"},
    {"\"99999999999\"", INT_MAX, true, "99999999999"},
    {"\"-99999999999\"", INT_MIN, true, "-99999999999"},
    {"\"-2147483648\"", INT_MIN, true, "-2147483648"},
    {"\"yes\"", 0, true, "yes"},
    {"\" YES\"", 0, true, " YES"},
    {"\"true\"", 0, true, "true"},
    {"\"T\"", 0, true, "T"},
    {"\"no\"", 0, false, "no"},
    {"\"false\"", 0, false, "false"},
    {"\"+0009\"", 9, true, "+0009"},
    // values that are no number, no flag and no text
    {"null", 0, false, nullptr},
    {"[1]", 0, false, nullptr},
    {"{\"a\":1}", 0, false, nullptr},
    {nullptr, 0, false, nullptr},
};

TEST(JsonReadings, NumberTruthAndTextOfEveryKindOfValue) {
  for (const Reading& r : kReadings) {
    SCOPED_TRACE(r.json ? r.json : "(missing)");
    const Json o = holder(r.json);
    EXPECT_EQ(json::number(o, "v"), r.number);
    EXPECT_EQ(json::truth(o, "v"), r.truth);
    // An empty text reads as an empty but non-null string, while the no-text kinds must read as
    // null; this is how callers tell missing from empty.
    if (r.text)
      EXPECT_EQ(json::text(o, "v"), QString::fromUtf8(r.text));
    else
      EXPECT_TRUE(json::text(o, "v").isNull());
  }
}

// Typed accessors give nullptr or a null string, rather than converting, whenever the holder is no
// object or the member has another type.
TEST(JsonReadings, WrongTypesReadAsMissingOnAnyHolder) {
  const Json notAnObject = Json::array({1, 2});
  const Json o = Json::parse(R"({"s":"x","a":[],"o":{},"n":null})");
  EXPECT_EQ(json::member(notAnObject, "s"), nullptr);
  EXPECT_EQ(json::number(Json(), "v"), 0);
  EXPECT_FALSE(json::truth(Json("text"), "v"));
  EXPECT_TRUE(json::string(o, "a").isNull());
  EXPECT_TRUE(json::string(o, "n").isNull());
  EXPECT_EQ(json::string(o, "s"), QStringLiteral("x"));
  EXPECT_EQ(json::object(o, "a"), nullptr);
  EXPECT_NE(json::object(o, "o"), nullptr);
  EXPECT_EQ(json::array(o, "o"), nullptr);
  EXPECT_NE(json::array(o, "a"), nullptr);
  EXPECT_EQ(json::array(o, "missing"), nullptr);
}

TEST(JsonParse, TextNestedTooDeepDoesNotParse) {
  const auto nested = [](int depth) {
    // The member a holds depth-1 nested arrays, so the whole text nests exactly depth levels.
    return "{\"a\":" + std::string(depth - 1, '[') + std::string(depth - 1, ']') + "}";
  };
  // At the limit the text parses, and its dump has the same length as the input, since the input
  // has no spaces.
  EXPECT_EQ(json::parse(nested(json::kMaxDepth)).dump().size(), nested(json::kMaxDepth).size());
  EXPECT_TRUE(json::parse(nested(json::kMaxDepth + 1)).is_discarded());
  EXPECT_TRUE(json::parse(nested(70000)).is_discarded());
  // Brackets inside texts are no nesting.
  EXPECT_FALSE(json::parse("{\"a\":\"" + std::string(1000, '[') + "\\\"\"}").is_discarded());
  EXPECT_TRUE(json::parse("{\"a\":").is_discarded());
}

}  // namespace
