// Text forms of AUIDs, MobIDs, rationals, time stamps and bytes.
#include <gtest/gtest.h>

#include "TextForms.h"

namespace {

// The AUID text is Data1 as eight hex digits and Data2 and Data3 as four each, then Data4 split
// after its second byte into four and twelve digits. The second AUID checks that high values and a
// lone trailing byte keep their zero padding.
TEST(TextForms, AuidGroupsData4AfterTwoBytes) {
  const aafUID_t picture = {0x01030202, 0x0100, 0x0000, {0x06, 0x0e, 0x2b, 0x34, 0x04, 0x01, 0x01, 0x01}};
  EXPECT_EQ(auidText(picture), "01030202-0100-0000-060e-2b3404010101");
  const aafUID_t high = {0xfedcba98, 0xffff, 0xa000, {0xff, 0, 0, 0, 0, 0, 0, 0x0a}};
  EXPECT_EQ(auidText(high), "fedcba98-ffff-a000-ff00-00000000000a");
}

TEST(TextForms, MobIdJoinsLabelLengthInstanceAndMaterial) {
  const aafMobID_t mobId = {{0x06, 0x0a, 0x2b, 0x34, 0x01, 0x01, 0x01, 0x05, 0x01, 0x01, 0x0f, 0x10},
                            0x13,
                            0x00,
                            0x00,
                            0x00,
                            {0x18175330, 0x0327, 0xa506, {0xd0, 0x8d, 0x18, 0xc0, 0x4d, 0xa9, 0xa9, 0x50}}};
  // The 12 label bytes, the length byte, the three instance bytes and the material AUID are joined
  // by hyphens, each part padded to its full width.
  EXPECT_EQ(mobIdText(mobId), "060a2b340101010501010f10-13-000000-18175330-0327-a506-d08d-18c04da9a950");
  aafMobID_t instance = mobId;
  instance.instanceHigh = 0xab;
  instance.instanceMid = 0x01;
  instance.instanceLow = 0xff;
  // Characters 24 to 34 are the hyphen after the 24-digit label, the length 13, then the instance
  // bytes in the order high, mid, low.
  EXPECT_EQ(mobIdText(instance).substr(24, 11), "-13-ab01ff-");
}

// Numerator and denominator are written as stored, so 50/2 is not reduced, a zero denominator is
// still printed, and the smallest int32 keeps its sign.
TEST(TextForms, RationalIsNeverReduced) {
  EXPECT_EQ(rationalText({30000, 1001}), "30000/1001");
  EXPECT_EQ(rationalText({50, 2}), "50/2");
  EXPECT_EQ(rationalText({0, 0}), "0/0");
  EXPECT_EQ(rationalText({-2147483647 - 1, -1}), "-2147483648/-1");
}

// Fields are not range-checked, so month 13 and hour 25 print as stored. The year has at least
// four digits after any sign, and the last field has at least two digits (7 becomes "07", 250
// stays "250").
TEST(TextForms, TimeStampPadsFieldsAndKeepsStoredValues) {
  EXPECT_EQ(timeStampText({{2024, 1, 18}, {21, 7, 9, 0}}), "2024-01-18T21:07:09.00");
  EXPECT_EQ(timeStampText({{0, 0, 0}, {0, 0, 0, 0}}), "0000-00-00T00:00:00.00");
  EXPECT_EQ(timeStampText({{-5, 13, 32}, {25, 61, 99, 250}}), "-0005-13-32T25:61:99.250");
  EXPECT_EQ(timeStampText({{-32768, 1, 1}, {0, 0, 0, 7}}), "-32768-01-01T00:00:00.07");
  EXPECT_EQ(timeStampText({{12345, 1, 1}, {0, 0, 0, 0}}), "12345-01-01T00:00:00.00");
}

TEST(TextForms, HexIsTwoLowerCaseDigitsPerByte) {
  const aafUInt8 bytes[] = {0x00, 0x0f, 0xa0, 0xff};
  EXPECT_EQ(hexText(bytes, sizeof bytes), "000fa0ff");
  // A zero length gives the empty string.
  EXPECT_EQ(hexText(bytes, 0), "");
}

}  // namespace
