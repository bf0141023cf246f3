// The comparison that reports conformance failures: the first differing
// JSON Pointer with both values, and the first differing text line.
#include <gtest/gtest.h>

#include <cstdint>

#include "DumpComparison.h"

namespace {

using nlohmann::json;

TEST(DumpComparison, ReportsTheFirstDifferenceInDocumentOrder) {
  // Sorted keys decide each row. In the row with b and z against b and a, key a sorts first and is
  // reported as unexpected before b's 1 against 2 is reached. The 9007199254740993 row differs
  // only beyond a double's 53-bit precision, so it needs the integers compared as 64-bit integers.
  const struct {
    const char* expected;
    const char* actual;
    const char* difference;  // null: none
  } cases[] = {
      {R"({"a": [1, {"b": "x"}], "c": 18446744073709551615})", R"({"c": 18446744073709551615, "a": [1, {"b": "x"}]})",
       nullptr},
      {R"({"rate": "30000/1001"})", R"({"rate": "2997/100"})", R"(/rate: expected "30000/1001", got "2997/100")"},
      {R"({"n": 1})", R"({"n": "1"})", R"(/n: expected 1, got "1")"},
      {R"({"n": -1})", R"({"n": 18446744073709551615})", R"(/n: expected -1, got 18446744073709551615)"},
      {R"({"n": 9007199254740993})", R"({"n": 9007199254740992})",
       R"(/n: expected 9007199254740993, got 9007199254740992)"},
      {R"({"a": 1, "b": 2})", R"({"b": 2})", R"(/a: missing (expected 1))"},
      {R"({"b": 2})", R"({"a": 1, "b": 2})", R"(/a: unexpected 1)"},
      {R"({"b": 1, "z": 1})", R"({"b": 2, "a": 1})", R"(/a: unexpected 1)"},
      {R"([1, 2])", R"([1])", R"(/1: missing (expected 2))"},
      {R"([1])", R"([1, {}])", R"(/1: unexpected {})"},
      {R"([[0, 1]])", R"([[0, 2], 3])", R"(/0/1: expected 1, got 2)"},
      {R"({"a/b": {"~": 1}})", R"({"a/b": {"~": 2}})", R"(/a~1b/~0: expected 1, got 2)"},
      {R"({})", R"([])", R"(<root>: expected {}, got [])"},
  };
  for (const auto& c : cases) {
    const std::optional<std::string> difference = firstJsonDifference(json::parse(c.expected), json::parse(c.actual));
    if (c.difference) {
      // value_or turns a missing difference into a readable mismatch instead of an exception.
      EXPECT_EQ(difference.value_or("<none>"), c.difference) << c.expected << " vs " << c.actual;
    } else {
      // *difference is evaluated only when the expectation fails, that is, when a difference
      // exists.
      EXPECT_FALSE(difference) << *difference;
    }
  }
}

TEST(DumpComparison, EqualIntegersMatchWhetherSignedOrUnsigned) {
  // json(std::int64_t) is a signed number and json(std::uint64_t) an unsigned one, so these run
  // the mixed branch of the integer comparison.
  EXPECT_FALSE(firstJsonDifference(json(std::int64_t{7}), json(std::uint64_t{7})));
  EXPECT_TRUE(firstJsonDifference(json(std::int64_t{-7}), json(std::uint64_t{7})));
}

TEST(DumpComparison, ShortensLongValues) {
  const json longList = json(std::vector<int>(1000, 12345));
  // The long list exists only in actual, so the message is "/a: unexpected" followed by the list
  // cut to 200 characters and "...".
  const std::string shortened = firstJsonDifference(json::object(), json{{"a", longList}}).value();
  EXPECT_LT(shortened.size(), 300u);
  EXPECT_EQ(shortened.substr(shortened.size() - 3), "...");
}

TEST(DumpComparison, ReportsTheFirstDifferingLine) {
  EXPECT_FALSE(firstTextDifference("{\n}\n", "{\n}\n"));
  // The texts differ only in the case of one hex digit of an escape; both parse to the same tree,
  // so only the text comparison catches it.
  EXPECT_EQ(firstTextDifference("{\n \"a\": \"\\u001f\"\n}\n", "{\n \"a\": \"\\u001F\"\n}\n").value(),
            R"(line 2: expected " "a": "\u001f"", got " "a": "\u001F"")");
  EXPECT_EQ(firstTextDifference("{\n}\n", "{\n}").value(), R"(line 2: expected "}", got "} <no final LF>")");
  EXPECT_EQ(firstTextDifference("1\n", "1\n2\n").value(), R"(line 2: expected "<end of text>", got "2")");
}

}  // namespace
