// The canonical text form as the writer streams it: layout, key order,
// escapes, integer forms, and what reaches the sink before the end.
#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <limits>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "JsonWriter.h"

namespace {

// finish() comes before the sink is read, because the end of the document reaches the sink only
// then.
template <typename Write>
std::string written(Write write) {
  StringSink text;
  JsonWriter out(text);
  write(out);
  out.finish();
  return text.text();
}

// The expected layout has one space of indent per level and one item per line. Empty containers
// appear as [] and {} on their key's line, and a final LF follows the root.
TEST(JsonWriter, LaysOutNestedContainersOneItemPerLine) {
  EXPECT_EQ(written([](JsonWriter& out) {
              out.beginObject();
              out.key("format");
              out.signedInteger(1);
              out.key("items");
              out.beginList();
              out.signedInteger(1);
              out.beginObject();
              out.key("list");
              out.beginList();
              out.endList();
              out.key("object");
              out.beginObject();
              out.endObject();
              out.endObject();
              out.endList();
              out.endObject();
            }),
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

TEST(JsonWriter, RefusesAKeyThatSortsBeforeThePreviousOneByCodePoint) {
  // Code point order: upper case before lower case, and UTF-8 after ASCII.
  const char* ordered[] = {"CommentMarkerUSer", "CommentMarkerUser", "Zebra", "a", "a", "a b", "zebra", "\xc3\xa9t\xc3\xa9"};
  EXPECT_NO_THROW(written([&](JsonWriter& out) {
    out.beginObject();
    for (const char* key : ordered) {
      out.key(key);
      out.signedInteger(0);
    }
    out.endObject();
  }));
  // Each adjacent pair, written in reverse order, must throw. A fresh writer is used for each pair
  // so no earlier throw can interfere. The equal pair is skipped because a repeated key is
  // allowed.
  for (std::size_t i = 1; i < std::size(ordered); ++i) {
    if (std::string(ordered[i - 1]) == ordered[i]) continue;
    StringSink text;
    JsonWriter out(text);
    out.beginObject();
    out.key(ordered[i]);
    out.signedInteger(0);
    EXPECT_THROW(out.key(ordered[i - 1]), std::logic_error) << ordered[i - 1];
  }
  // Each object has its own order.
  EXPECT_NO_THROW(written([](JsonWriter& out) {
    out.beginObject();
    out.key("b");
    out.beginObject();
    out.key("a");
    out.signedInteger(0);
    out.endObject();
    out.endObject();
  }));
}

TEST(JsonWriter, EscapesOnlyQuotesBackslashesAndControlCharactersInValuesAndKeys) {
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
  // Each text is written three ways, and all must give the same escapes: whole, one byte at a time
  // through appendToString (which splits multi-byte sequences), and as a key.
  for (const auto& c : cases) {
    EXPECT_EQ(written([&](JsonWriter& out) { out.string(c.text); }), c.written + "\n") << c.written;
    EXPECT_EQ(written([&](JsonWriter& out) {
                out.beginString();
                for (char piece : c.text) out.appendToString(std::string(1, piece));
                out.endString();
              }),
              c.written + "\n")
        << c.written;
    EXPECT_EQ(written([&](JsonWriter& out) {
                out.beginObject();
                out.key(c.text);
                out.signedInteger(0);
                out.endObject();
              }),
              "{\n " + c.written + ": 0\n}\n")
        << c.written;
  }
}

TEST(JsonWriter, WritesIntegersInPlainDecimalOverTheir64BitRange) {
  // Dispatches on the argument's signedness at compile time, so each end of both 64-bit ranges
  // goes through the matching writer call.
  const auto integer = [](auto value) {
    return written([&](JsonWriter& out) {
      if constexpr (std::is_signed_v<decltype(value)>) {
        out.signedInteger(value);
      } else {
        out.unsignedInteger(value);
      }
    });
  };
  EXPECT_EQ(integer(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808\n");
  EXPECT_EQ(integer(std::int64_t{-1}), "-1\n");
  EXPECT_EQ(integer(std::int64_t{0}), "0\n");
  EXPECT_EQ(integer(std::numeric_limits<std::uint64_t>::max()), "18446744073709551615\n");
  EXPECT_EQ(integer(std::uint64_t{4294967295u}), "4294967295\n");
}

// A long document reaches the sink in pieces while it is written, but its
// closing brace only at finish(): text cut short is never a whole document.
TEST(JsonWriter, HandsOutLongTextAsItGoesButTheEndOnlyAtFinish) {
  StringSink text;
  JsonWriter out(text);
  out.beginObject();
  out.key("items");
  out.beginList();
  // 100000 items make the text long enough to be handed to the sink before the document ends.
  for (int i = 0; i < 100000; ++i) out.signedInteger(i);
  out.endList();
  out.endObject();
  ASSERT_GT(text.text().size(), 0u);
  // Neither a closing bracket nor the root's closing brace may reach the sink before finish().
  EXPECT_EQ(text.text().find(']'), std::string::npos);
  EXPECT_NE(text.text().back(), '}');
  out.finish();
  EXPECT_EQ(text.text().substr(text.text().size() - 6), "\n ]\n}\n");
}

TEST(JsonWriter, RefusesMisplacedValuesAndKeys) {
  StringSink text;
  JsonWriter object(text);
  object.beginObject();
  // Inside an object, a value needs a key first, a list cannot be closed, and finish() refuses
  // while the object is open.
  EXPECT_THROW(object.signedInteger(1), std::logic_error);
  EXPECT_THROW(object.endList(), std::logic_error);
  EXPECT_THROW(object.finish(), std::logic_error);

  // A second writer on the same sink checks that a key is refused inside a list.
  JsonWriter list(text);
  list.beginList();
  EXPECT_THROW(list.key("a"), std::logic_error);
}

}  // namespace
