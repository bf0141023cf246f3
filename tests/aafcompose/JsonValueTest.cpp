/*
 * Tests parseJson. The tests cover member order kept as written, the full signed 64-bit integer
 * range and strings turned into UTF-16 with escapes applied. They also cover each kind of
 * malformed text being refused with a ComposeError that starts with "JSON line" and names the line
 * and column, and the bound on nesting depth.
 */
#include <gtest/gtest.h>

#include <string>

#include "ComposeError.h"
#include "JsonValue.h"

namespace aafwriter {
namespace {

TEST(JsonValue, KeepsMemberOrderAndNesting) {
  const JsonValue v = parseJson(R"( {"b": [1, -2, {"c": null}], "a": true, "z": "x"} )");
  ASSERT_EQ(v.members().size(), 3u);
  EXPECT_EQ(v.members()[0].key, u"b");
  EXPECT_EQ(v.members()[1].key, u"a");
  EXPECT_EQ(v.members()[2].key, u"z");
  EXPECT_EQ(v.find(u"b")->items()[1].integer(), -2);
  EXPECT_TRUE(v.find(u"b")->items()[2].find(u"c")->isNull());
  EXPECT_TRUE(v.find(u"a")->boolean());
  EXPECT_EQ(v.find(u"missing"), nullptr);
}

TEST(JsonValue, IntegersCoverTheWhole64BitRange) {
  EXPECT_EQ(parseJson("9223372036854775807").integer(), INT64_MAX);
  EXPECT_EQ(parseJson("-9223372036854775808").integer(), INT64_MIN);
  EXPECT_EQ(parseJson("0").integer(), 0);
}

TEST(JsonValue, TextBecomesUtf16WithEscapesKeptAsGiven) {
  EXPECT_EQ(parseJson(R"("Maître – 主 😀")").string(), u"Maître – 主 😀");
  // The escaped surrogate pair becomes the same two UTF-16 code units as the literal emoji. Each
  // simple escape yields its single character.
  EXPECT_EQ(parseJson(R"("\ud83d\ude00 \" \\ \/ \b\f\n\r\t")").string(), u"😀 \" \\ / \b\f\n\r\t");
  // An unpaired surrogate stays as it is: AAF strings may hold one.
  EXPECT_EQ(parseJson(R"("a\ud800b")").string(), std::u16string(u"a") + char16_t(0xd800) + u"b");
}

TEST(JsonValue, RefusesMalformedTextNamingWhere) {
  const struct {
    const char* text;
    const char* message;
  } cases[] = {
      {"", "unexpected end"},
      {"{", "expected a member name"},
      {"[1,]", "unexpected character"},
      {R"({"a": 1, "a": 2})", "duplicate member \"a\""},
      {"1.5", "only integers"},
      {"1e3", "only integers"},
      {"01", "leading zero"},
      {"9223372036854775808", "64-bit range"},
      {"-9223372036854775809", "64-bit range"},
      {R"("\x")", "unknown escape"},
      {R"("\u12g4")", "bad hex digit"},
      {"\"open", "unterminated string"},
      {"\"\xff\"", "malformed UTF-8"},
      {"\"\xc0\xaf\"", "malformed UTF-8"},
      {"\"a\nb\"", "control character"},
      {"1 2", "text after"},
      {"nul", "unexpected character"},
  };
  // ADD_FAILURE rather than FAIL lets the loop go on checking the remaining cases after one is
  // accepted.
  for (const auto& c : cases) {
    try {
      parseJson(c.text);
      ADD_FAILURE() << "accepted: " << c.text;
    } catch (const ComposeError& e) {
      // The message only has to contain the expected phrase, so any location prefix before it is
      // allowed.
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.text << " gave " << e.what();
      EXPECT_NE(std::string(e.what()).find("JSON line "), std::string::npos) << e.what();
    }
  }
}

TEST(JsonValue, ReportsLineAndColumn) {
  try {
    parseJson("{\n  \"a\": 1,\n  \"b\": x\n}");
    FAIL();
  } catch (const ComposeError& e) {
    EXPECT_STREQ(e.what(), "JSON line 3, column 8: unexpected character");
  }
}

TEST(JsonValue, BoundsNesting) {
  // 100000 open brackets must be refused, while 100 nested levels must parse, so the depth limit
  // lies between the two.
  EXPECT_THROW(parseJson(std::string(100000, '[')), ComposeError);
  EXPECT_NO_THROW(parseJson(std::string(100, '[') + std::string(100, ']')));
}

}  // namespace
}  // namespace aafwriter
