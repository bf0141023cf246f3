// Arrays and sets of values: the prefixes written at once, the elements
// rendered one level deeper in the same mode.
#include "RenderFixture.h"

namespace {

TEST_F(RenderTest, VariableArrayPrefixesCountInHexadecimal) {
  const char* const indexes[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "a"};
  std::string prefixes;
  std::string prefixedValues;
  for (const char* index : indexes) {
    prefixes += std::string("    [") + index + "]: ";
    prefixedValues += std::string("  [") + index + "]: 0x" + index;
  }
  // In slot mode the values go to ValueBuffer; the prefixes are written.
  EXPECT_EQ(renderFresh(kElevenUInt32s, kWalkSlot, true, 2), prefixes);
  EXPECT_EQ(valueBufferText(), "0xa");
  EXPECT_EQ(LastInteger, 10);
  EXPECT_EQ(renderFresh(kElevenUInt32s, kWalkHeader, true, 1), prefixedValues);
}

TEST_F(RenderTest, VariableArrayWithoutPrintWritesNoPrefix) {
  EXPECT_EQ(renderFresh(kElevenUInt32s, kWalkHeader, false, 2), "");
  EXPECT_EQ(LastInteger, 77);
}

TEST_F(RenderTest, FixedArrayNamesItsOwnTypeBeforeEachElement) {
  std::string expected;
  for (int i = 0; i < 8; ++i) expected += "  aafUInt8Array8  [" + std::to_string(i) + "]: 0x" + std::to_string(i + 1);
  EXPECT_EQ(renderFresh(kEightBytes, kWalkHeader, true, 1), expected);
  // The type name follows the mode rule; the indentation and index do not.
  EXPECT_EQ(renderFresh(kEightBytes, kWalkSlot, true, 1).substr(0, 18), "    [0]:     [1]: ");
  // Without print the prefixes stay and the elements render nothing.
  std::string prefixes;
  for (int i = 0; i < 8; ++i) prefixes += "  aafUInt8Array8  [" + std::to_string(i) + "]: ";
  EXPECT_EQ(renderFresh(kEightBytes, kWalkHeader, false, 1), prefixes);
}

TEST_F(RenderTest, SetShowsCountElementTypeAndDecimalIndexes) {
  EXPECT_EQ(renderFresh(kUInt32SetOf5And6, kWalkHeader, true, 1), "Set[2] of aafUInt32\n  [0]: 0x5  [1]: 0x6");
  EXPECT_EQ(renderFresh(kUInt32SetOf5And6, kWalkSlot, true, 1), "Set[2] of \n  [0]:   [1]: ");
  EXPECT_EQ(valueBufferText(), "0x6");
}

TEST_F(RenderTest, CollectingPassWritesNoPrefixes) {
  InCollectingPass = true;
  EXPECT_EQ(renderFresh(kElevenUInt32s, kWalkHeader, true, 2), "");
  EXPECT_EQ(renderFresh(kEightBytes, kWalkHeader, true, 1), "");
  EXPECT_EQ(renderFresh(kUInt32SetOf5And6, kWalkHeader, true, 1), "");
  EXPECT_EQ(LastInteger, 6);
}

}  // namespace
