// UTF-16 <-> UTF-8 conversion of names, strings and paths.
#include <gtest/gtest.h>

#include "Utf16Text.h"

namespace {

// Passes the braced list's own size, so tests can place zero units inside the text or at its end.
std::string fromUnits(std::initializer_list<aafCharacter> units) { return utf16ToUtf8(units.begin(), units.size()); }

// The emoji is one four-byte UTF-8 sequence on one side and the surrogate pair d83d de00 on the
// other, and each direction yields the other's value.
TEST(Utf16Text, ConvertsEveryPlaneBothWays) {
  // "aé日" and U+1F600 (a surrogate pair).
  const std::string text = "a\xc3\xa9\xe6\x97\xa5\xf0\x9f\x98\x80";
  const Utf16String units = {0x0061, 0x00e9, 0x65e5, 0xd83d, 0xde00};
  EXPECT_EQ(utf8ToUtf16(text), units);
  EXPECT_EQ(utf16ToUtf8(units.data(), units.size()), text);
}

// A zero unit ends the text even when the count runs past it, and an empty list gives an empty
// string.
TEST(Utf16Text, StopsAtTheFirstZeroUnit) {
  EXPECT_EQ(fromUnits({'a', 'b', 0, 'c', 0}), "ab");
  EXPECT_EQ(fromUnits({0}), "");
  EXPECT_EQ(fromUnits({}), "");
}

// A high surrogate not followed by a low one, and a low surrogate with no high one before it, each
// become U+FFFD, which is three bytes in UTF-8.
TEST(Utf16Text, UnpairedSurrogatesBecomeReplacementCharacters) {
  const std::string replacement = "\xef\xbf\xbd";
  EXPECT_EQ(fromUnits({0xd83d, 'x'}), replacement + "x");
  EXPECT_EQ(fromUnits({'x', 0xde00}), "x" + replacement);
  EXPECT_EQ(fromUnits({0xd83d}), replacement);
}

// Each byte of a bad sequence becomes its own U+FFFD. For example, the two-byte overlong form
// gives two replacements, and the three-byte encoded surrogate gives three.
TEST(Utf16Text, InvalidUtf8BecomesReplacementCharacters) {
  const aafCharacter r = 0xfffd;
  EXPECT_EQ(utf8ToUtf16("\xff" "a"), Utf16String({r, 'a'}));
  EXPECT_EQ(utf8ToUtf16("\xc0\xaf"), Utf16String({r, r}));          // overlong '/'
  EXPECT_EQ(utf8ToUtf16("\xed\xa0\x80"), Utf16String({r, r, r}));  // encoded surrogate
  EXPECT_EQ(utf8ToUtf16("\xe6\x97"), Utf16String({r, r}));          // cut short
}

}  // namespace
