// Conversion between UTF-8 and UTF-16 and the UTF-16 text utilities.
#include <gtest/gtest.h>

#include <vector>

#include "LocaleScope.h"
#include "TestFiles.h"
#include "TextUtils.h"

namespace {

// Builds a WideText from the listed UTF-16 code units.
WideText units(std::initializer_list<unsigned short> list) { return WideText(list); }

}  // namespace

TEST(CodePageConversion, DecodesUtf8AndReplacesWhatIsInvalid) {
  struct Case {
    const char* utf8;
    WideText expected;
  };
  // Each invalid piece becomes U+FFFD: a sequence cut short gives one and keeps the byte that
  // follows, while the overlong and surrogate forms give one for each byte.
  const Case cases[] = {
      {"abc", units({'a', 'b', 'c'})},
      {"\xC3\xA9", units({0x00E9})},                    // é
      {"\xE6\x97\xA5", units({0x65E5})},                // 日
      {"\xF0\x9F\x8E\xAC", units({0xD83C, 0xDFAC})},    // 🎬, a surrogate pair
      {"a\xFF" "b", units({'a', 0xFFFD, 'b'})},         // a byte that never starts a character
      {"\xC3(", units({0xFFFD, '('})},                  // a sequence cut short
      {"\xC0\xAF", units({0xFFFD, 0xFFFD})},            // an overlong form
      {"\xED\xA0\x80", units({0xFFFD, 0xFFFD, 0xFFFD})},  // an encoded surrogate
      {"\xE6\x97", units({0xFFFD})},                    // cut at the end of the text
  };
  for (const Case& c : cases) EXPECT_EQ(wideFromAnsi(c.utf8), c.expected) << c.utf8;
}

TEST(CodePageConversion, EncodesUtf16AndTurnsUnpairedSurrogatesIntoTheDefaultCharacter) {
  EXPECT_EQ(ansiFromWide(units({'a', 0x00E9, 0x65E5, 0}).c_str()), "a\xC3\xA9\xE6\x97\xA5");
  EXPECT_EQ(ansiFromWide(units({0xD83C, 0xDFAC, 0}).c_str()), "\xF0\x9F\x8E\xAC");
  // A high and a low surrogate separated by another unit are each unpaired, and each becomes '?'.
  EXPECT_EQ(ansiFromWide(units({'x', 0xD83C, 'y', 0xDFAC, 0}).c_str()), "x?y?");
}

TEST(CodePageConversion, BoundedConversionsReportWhatTheyWroteOrZeroWhenItDoesNotFit) {
  unsigned short wideOut[4] = {9, 9, 9, 9};
  // ansiToWideN counts the terminator: "abc" needs 4 units, so a size of 4 returns 4 and a size of
  // 3 returns 0.
  EXPECT_EQ(ansiToWideN(wideOut, 4, "abc"), 4);
  EXPECT_EQ(WideText(wideOut), wide("abc"));
  EXPECT_EQ(ansiToWideN(wideOut, 3, "abc"), 0);

  char narrowOut[4] = {};
  WideText accented = wide("\xC3\xA9\xC3\xA9");  // two units, four bytes
  // wideToAnsi counts bytes: the two accented letters need 4 bytes plus the terminator, so a size
  // of 4 returns 0 and a size of 5 returns 5.
  EXPECT_EQ(wideToAnsi(narrowOut, 4, accented.c_str()), 0);
  char roomy[5] = {};
  EXPECT_EQ(wideToAnsi(roomy, 5, accented.c_str()), 5);
  EXPECT_STREQ(roomy, "\xC3\xA9\xC3\xA9");

  // A null destination or a null source makes ansiToWide return null.
  EXPECT_EQ(ansiToWide(nullptr, "a"), nullptr);
  EXPECT_EQ(ansiToWide(wideOut, nullptr), nullptr);
}

TEST(CodePageConversion, CopyFromWideHoldsCharactersThatTakeThreeBytes) {
  // Three CJK characters need nine bytes, more than twice their three units.
  WideText text = wide("\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E");
  char destination[16] = {};
  // The destination pointer comes back as the result; 16 bytes hold the nine bytes and the
  // terminator.
  EXPECT_EQ(ansiCopyFromWide(destination, text.c_str()), destination);
  EXPECT_STREQ(destination, "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E");
}

TEST(WideText, CopyPaddedFillsWithZerosAndWritesNoTerminatorWhenTheSourceFillsIt) {
  unsigned short destination[5] = {7, 7, 7, 7, 7};
  // With a count of 3, "abcd" fills all three units with no terminator and leaves units four and
  // five untouched.
  wideCopyPadded(destination, wide("abcd").c_str(), 3);
  EXPECT_EQ(std::vector<unsigned short>(destination, destination + 5),
            (std::vector<unsigned short>{'a', 'b', 'c', 7, 7}));
  // A shorter source is followed by zeros up to the count: 'z', 0, 0.
  wideCopyPadded(destination, wide("z").c_str(), 3);
  EXPECT_EQ(std::vector<unsigned short>(destination, destination + 5),
            (std::vector<unsigned short>{'z', 0, 0, 7, 7}));
}

TEST(WideText, CompareOrdersByUnitValue) {
  struct Case {
    const char* a;
    const char* b;
    int expected;
  };
  // Ordering is by unit value, not by letter: 'Z' (0x5A) comes before 'a' (0x61), a prefix comes
  // before its longer text, a three-byte character comes after 'z', and the results are exactly
  // -1, 0 or 1.
  const Case cases[] = {
      {"Z", "a", -1}, {"a", "Z", 1}, {"", "a", -1}, {"abc", "abc", 0}, {"ab", "abc", -1}, {"\xEF\xBF\xBD", "z", 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(wideCompare(wide(c.a).c_str(), wide(c.b).c_str()), c.expected) << c.a << " / " << c.b;
    // The form that takes a narrow first text must agree with the all-wide form.
    EXPECT_EQ(ansiWideCompare(c.a, wide(c.b).c_str()), c.expected) << c.a << " / " << c.b;
  }
}

TEST(WideText, NoCaseComparisonsTreatTextsThatDifferOnlyInCaseAsEqual) {
  EXPECT_EQ(ansiCompareNoCase("Descriptive Metadata", "DESCRIPTIVE METADATA"), 0);
  EXPECT_EQ(wideAnsiCompareNoCase(wide("meta").c_str(), "META"), 0);
  // When one text is a prefix of the other, the shorter one compares as less, -1.
  EXPECT_EQ(wideAnsiCompareNoCase(wide("META").c_str(), "METAL"), -1);
  EXPECT_EQ(wideAnsiCompareNoCase(wide("b").c_str(), "A"), 1);
  EXPECT_EQ(ansiCompareNoCase("", ""), 0);
  // Letters beyond ASCII are lower-cased as the host's locale says.
  LocaleScope locale("C.UTF-8");
  // The non-ASCII checks run only where C.UTF-8 can be set; the ASCII checks above have run by
  // then.
  if (!locale.active()) GTEST_SKIP() << "no C.UTF-8 locale";
  EXPECT_EQ(wideAnsiCompareNoCase(wide("\xC3\x89t\xC3\xA9").c_str(), "\xC3\xA9T\xC3\x89"), 0);  // Été / éTÉ
  // Δελτα / δΕΛΤΑ
  EXPECT_EQ(ansiCompareNoCase("\xCE\x94\xCE\xB5\xCE\xBB\xCF\x84\xCE\xB1", "\xCE\xB4\xCE\x95\xCE\x9B\xCE\xA4\xCE\x91"), 0);
}

// Builds "File " + "x%s.aaf" + " é..." in one buffer: the % is copied as plain text,
// wideAppendAnsi returns the buffer, and the length of 17 counts é as one unit (5 + 7 + 5).
TEST(WideText, AppendAndCopyFromAnsiJoinTexts) {
  unsigned short buffer[32] = {};
  wideCopyFromAnsi(buffer, "File ");
  wideAppend(buffer, wide("x%s.aaf").c_str());
  EXPECT_EQ(wideAppendAnsi(buffer, " \xC3\xA9..."), buffer);
  EXPECT_EQ(ansiFromWide(buffer), "File x%s.aaf \xC3\xA9...");
  unsigned short copy[32] = {};
  wideCopyChecked(copy, buffer);
  EXPECT_EQ(wideCompare(copy, buffer), 0);
  EXPECT_EQ(wideLength(copy), 17u);
}
