/*
 * Tests the naming of stored properties and the parsing of text forms into bytes. baseName joins a
 * property name to its pid in lower-case hex without leading zeros, shortening the name to fit a
 * limit. elementName and indexName add an element suffix or an index suffix to a base name. Each
 * put...Text function appends the bytes for a valid text and returns false, appending nothing, for
 * a malformed one.
 */
#include <gtest/gtest.h>

#include "Auid.h"
#include "StorageNames.h"
#include "TextForms.h"
#include "Utf.h"

namespace aafwriter {
namespace {

TEST(StorageNames, FollowTheNamesOfAafWriters) {
  const struct {
    const char16_t* property;
    aafUInt16 pid;
    std::size_t limit;
    const char16_t* expected;
  } cases[] = {
      {u"Segment", 0x4803, kSingleNameLimit, u"Segment-4803"},
      {u"Header", 0x0002, kSingleNameLimit, u"Header-2"},
      {u"Slots", 0x4403, kCollectionNameLimit, u"Slots-4403"},
      {u"ClassDefinitions", 0x0003, kCollectionNameLimit, u"ClassDefinitions-3"},
      // Too long: both ends of the name are kept around a '-'.
      {u"ComponentAttributeList", 0xffc9, kCollectionNameLimit, u"Componen-uteList-ffc9"},
      {u"IdentificationList", 0x3b06, kCollectionNameLimit, u"Identifi-ionList-3b06"},
      {u"CommentMarkerAttributeList", 0xfffc, kSingleNameLimit, u"CommentMarkerAttributeList-fffc"},
      {u"CommentMarkerAttributeList", 0xfffc, kCollectionNameLimit, u"CommentM-uteList-fffc"},
  };
  // For "ComponentAttributeList" with 0xffc9 under the collection limit, the first 8 and last 7
  // characters are kept around '-', and "-ffc9" is added, giving 21 characters. The same long name
  // fits whole under the single-name limit, at 31 characters.
  for (const auto& c : cases) {
    const std::u16string name = baseName(c.property, c.pid, c.limit);
    EXPECT_EQ(name, c.expected) << utf8FromUtf16(c.property);
    EXPECT_LE(name.size(), c.limit);
  }
  // Element indexes are written in lower-case hex inside braces, so 0x3e gives "{3e}" and 0 gives
  // "{0}".
  EXPECT_EQ(elementName(u"Slots-4403", 0), u"Slots-4403{0}");
  EXPECT_EQ(elementName(u"ClassDefinitions-3", 0x3e), u"ClassDefinitions-3{3e}");
  EXPECT_EQ(indexName(u"Mobs-1901"), u"Mobs-1901 index");
}

// Lets the expected bytes be written as int literals. Each value is narrowed to one byte.
Bytes bytesOf(std::initializer_list<int> values) {
  Bytes out;
  for (int v : values) out.push_back(static_cast<aafUInt8>(v));
  return out;
}

TEST(TextForms, GiveTheStoredBytes) {
  Bytes mobId;
  // Parsing must succeed and produce exactly the 32 bytes below. The expected bytes are compared
  // whole rather than group by group.
  ASSERT_TRUE(putMobIdText(mobId, u"060a2b340101010501010f10-13-000000-0523c41b-0334-a506-6af1-18c04da9a950"));
  EXPECT_EQ(mobId,
            bytesOf({0x06, 0x0a, 0x2b, 0x34, 0x01, 0x01, 0x01, 0x05, 0x01, 0x01, 0x0f, 0x10, 0x13, 0x00, 0x00, 0x00,
                     0x1b, 0xc4, 0x23, 0x05, 0x34, 0x03, 0x06, 0xa5, 0x6a, 0xf1, 0x18, 0xc0, 0x4d, 0xa9, 0xa9, 0x50}));
  Bytes rational;
  ASSERT_TRUE(putRationalText(rational, u"30000/1001"));
  EXPECT_EQ(rational, bytesOf({0x30, 0x75, 0x00, 0x00, 0xe9, 0x03, 0x00, 0x00}));
  Bytes negative;
  // A negative numerator and a negative denominator are both accepted.
  ASSERT_TRUE(putRationalText(negative, u"-1/-2"));
  EXPECT_EQ(negative, bytesOf({0xff, 0xff, 0xff, 0xff, 0xfe, 0xff, 0xff, 0xff}));
  Bytes stamp;
  ASSERT_TRUE(putTimeStampText(stamp, u"2024-01-10T11:31:23.00"));
  EXPECT_EQ(stamp, bytesOf({0xe8, 0x07, 0x01, 0x0a, 0x0b, 0x1f, 0x17, 0x00}));
  // The surrounding braces are accepted on input. auidText prints the AUID without them.
  auto id = parseAuidText(u"{01030202-0200-0000-060e-2b3404010101}");
  ASSERT_TRUE(id);
  EXPECT_EQ(aafmodel::auidText(*id), "01030202-0200-0000-060e-2b3404010101");
}

// Each text is off by one thing: an AUID a digit short, '+' as a separator, a non-hex digit, a mob
// id a digit short, no '/', a denominator of 2^31, which is past the signed 32-bit range, trailing
// characters, a space in place of 'T', an unpadded month, a three-digit fraction and hex text with
// an odd digit count.
TEST(TextForms, RefuseMalformedText) {
  Bytes out;
  EXPECT_FALSE(parseAuidText(u"01030202-0200-0000-060e-2b340401010"));
  EXPECT_FALSE(parseAuidText(u"01030202-0200-0000-060e+2b3404010101"));
  EXPECT_FALSE(parseAuidText(u"0103020g-0200-0000-060e-2b3404010101"));
  EXPECT_FALSE(putMobIdText(out, u"060a2b340101010501010f10-13-000000-0523c41b-0334-a506-6af1-18c04da9a95"));
  EXPECT_FALSE(putRationalText(out, u"30000"));
  EXPECT_FALSE(putRationalText(out, u"1/2147483648"));
  EXPECT_FALSE(putRationalText(out, u"1/2x"));
  EXPECT_FALSE(putTimeStampText(out, u"2024-01-10 11:31:23.00"));
  EXPECT_FALSE(putTimeStampText(out, u"2024-1-10T11:31:23.00"));
  EXPECT_FALSE(putTimeStampText(out, u"2024-01-10T11:31:23.256"));
  EXPECT_FALSE(putHexText(out, u"abc", 0));
  EXPECT_FALSE(putHexText(out, u"abcd", 3));
  // One buffer serves every refused call, so a single empty check covers them all.
  EXPECT_TRUE(out.empty()) << "a refused text appends nothing";
}

TEST(TextForms, NumberedMobIdsSortByNumber) {
  // Sets are enumerated by raw key bytes, so mobs numbered 2 and 256 must
  // come in that order.
  Bytes two, big, zero;
  putNumberedMobId(two, 2);
  putNumberedMobId(big, 256);
  putNumberedMobId(zero, 0);
  ASSERT_EQ(two.size(), 32u);
  // Bytes compare lexicographically, so this checks that the key bytes order mobs the same way
  // their numbers do.
  EXPECT_LT(two, big);
  EXPECT_EQ(zero, Bytes(32, 0));
}

}  // namespace
}  // namespace aafwriter
