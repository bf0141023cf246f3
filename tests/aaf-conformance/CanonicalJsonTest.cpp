// The canonical text form: layout, key order, escapes and integer forms.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "CanonicalJson.h"

namespace {

TEST(CanonicalJson, LaysOutNestedContainersOneItemPerLine) {
  JsonNode inner = JsonNode::object();
  inner.add("list", JsonNode::list());
  inner.add("object", JsonNode::object());
  JsonNode list = JsonNode::list();
  list.append(JsonNode::signedInteger(1));
  list.append(std::move(inner));
  JsonNode root = JsonNode::object();
  root.add("items", std::move(list));
  root.add("format", JsonNode::signedInteger(1));

  EXPECT_EQ(writeCanonicalJson(root),
            "{\n"
            " \"format\": 1,\n"
            " \"items\": [\n"
            "  1,\n"
            "  {\n"
            "   \"list\": [],\n"
            "   \"object\": {}\n"
            "  }\n"
            " ]\n"
            "}\n");
}

TEST(CanonicalJson, SortsKeysByCodePointNotByCase) {
  JsonNode root = JsonNode::object();
  for (const char* key :
       {"\xc3\xa9t\xc3\xa9", "zebra", "CommentMarkerUser", "CommentMarkerUSer", "Zebra", "a b", "a"}) {
    root.add(key, JsonNode::signedInteger(0));
  }
  EXPECT_EQ(writeCanonicalJson(root),
            "{\n"
            " \"CommentMarkerUSer\": 0,\n"
            " \"CommentMarkerUser\": 0,\n"
            " \"Zebra\": 0,\n"
            " \"a\": 0,\n"
            " \"a b\": 0,\n"
            " \"zebra\": 0,\n"
            " \"\xc3\xa9t\xc3\xa9\": 0\n"
            "}\n");
}

TEST(CanonicalJson, EscapesOnlyQuotesBackslashesAndControlCharacters) {
  const struct {
    std::string text;
    std::string written;
  } cases[] = {
      {"say \"hi\"", "\"say \\\"hi\\\"\""},
      {"C:\\path", "\"C:\\\\path\""},
      {"\b\f\n\r\t", "\"\\b\\f\\n\\r\\t\""},
      {std::string("\x00\x01\x1f", 3), "\"\\u0000\\u0001\\u001f\""},
      {"\x7f/\xe6\x97\xa5\xe6\x9c\xac", "\"\x7f/\xe6\x97\xa5\xe6\x9c\xac\""},
      {"", "\"\""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(writeCanonicalJson(JsonNode::string(c.text)), c.written + "\n") << c.written;
  }
}

TEST(CanonicalJson, WritesIntegersInPlainDecimalOverTheir64BitRange) {
  EXPECT_EQ(writeCanonicalJson(JsonNode::signedInteger(std::numeric_limits<std::int64_t>::min())),
            "-9223372036854775808\n");
  EXPECT_EQ(writeCanonicalJson(JsonNode::signedInteger(-1)), "-1\n");
  EXPECT_EQ(writeCanonicalJson(JsonNode::signedInteger(0)), "0\n");
  EXPECT_EQ(writeCanonicalJson(JsonNode::unsignedInteger(std::numeric_limits<std::uint64_t>::max())),
            "18446744073709551615\n");
  EXPECT_EQ(writeCanonicalJson(JsonNode::unsignedInteger(4294967295u)), "4294967295\n");
}

}  // namespace
