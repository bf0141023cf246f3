#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "PulldownMapping.h"

namespace {

constexpr HRESULT kUnsupported = static_cast<HRESULT>(0x8012011Eu);

struct MaskCase {
  std::int32_t kind;
  HRESULT status;
  aafUInt32 mask;
  aafUInt32 length;
  bool oneToOne;
  std::int32_t ones;
};

TEST(PulldownMask, GivesEachKindsPatternAndSetsNothingForOthers) {
  // Untouched outputs keep these values.
  constexpr aafUInt32 kMaskBefore = 0x12345678u;
  constexpr aafUInt32 kLengthBefore = 99;
  const MaskCase cases[] = {
      {kAAFTwoThreePD, 0, 0xD8000000u, 5, false, 4},
      {kAAFPALPD, 0, 0xFFF7FF80u, 25, false, 24},
      {kAAFOneToOneNTSC, 0, kMaskBefore, kLengthBefore, true, 0},
      {kAAFOneToOnePAL, 0, kMaskBefore, kLengthBefore, true, 0},
      {kAAFVideoTapNTSC, kUnsupported, kMaskBefore, kLengthBefore, false, 0},
      {kAAFOneToOneHDSixty, 0, kMaskBefore, kLengthBefore, true, 0},
      {kAAFTwentyFourToSixtyPD, 0, 0xA2800000u, 10, false, 4},
      {kAAFTwoToOnePD, 0, 0x80000000u, 2, false, 1},
      {8, kUnsupported, kMaskBefore, kLengthBefore, false, 0},
      {-1, kUnsupported, kMaskBefore, kLengthBefore, false, 0},
  };
  for (const MaskCase& c : cases) {
    SCOPED_TRACE("kind " + std::to_string(c.kind));
    aafUInt32 mask = kMaskBefore;
    aafUInt32 length = kLengthBefore;
    bool oneToOne = false;
    EXPECT_EQ(pulldownMask(c.kind, mask, length, oneToOne), c.status);
    EXPECT_EQ(mask, c.mask);
    EXPECT_EQ(length, c.length);
    EXPECT_EQ(oneToOne, c.oneToOne);
    if (c.status == 0 && !c.oneToOne) {
      EXPECT_EQ(countMaskOnes(mask), c.ones);
    }
  }
}

TEST(PulldownMask, ClearsOneToOneForAKindWithAPattern) {
  aafUInt32 mask = 0, length = 0;
  bool oneToOne = true;
  EXPECT_EQ(pulldownMask(kAAFTwoThreePD, mask, length, oneToOne), 0);
  EXPECT_FALSE(oneToOne);
}

TEST(CountMaskOnes, CountsEverySetBit) {
  EXPECT_EQ(countMaskOnes(0), 0);
  EXPECT_EQ(countMaskOnes(0xFFFFFFFFu), 32);
  EXPECT_EQ(countMaskOnes(0x80000001u), 2);
}

TEST(NarrowToInt32, KeepsTheLow32Bits) {
  EXPECT_EQ(narrowToInt32((std::int64_t{1} << 32) + 5), 5);
  EXPECT_EQ(narrowToInt32(std::int64_t{0x80000000}), INT32_MIN);
  EXPECT_EQ(narrowToInt32(-1), -1);
}

// A phase at or past the length, a negative phase frame read as unsigned
// included, reads a first pass of clear positions; the walks stay short.
TEST(PatternWalks, PhasePastTheLengthReadsClearPositionsOnly) {
  const aafUInt32 twoThree = 0xD8000000u;
  for (aafUInt32 phase : {5u, 6u, 0x7FFFFFFFu, 0xFFFFFFFFu}) {
    SCOPED_TRACE("phase " + std::to_string(phase));
    EXPECT_EQ(countKeptFrames(twoThree, 4, phase, 5), 0);
    // Five clear positions, then positions 0, 1, 2 and 3 of a new pass.
    EXPECT_EQ(countPositionsForKept(twoThree, 3, phase, 5), 9);
  }
  // The dropping walk does not wrap to the start of the pattern.
  EXPECT_EQ(countKeptFrames(twoThree, 4, 2, 5), 2);
  EXPECT_EQ(countPositionsForKept(twoThree, 0, 3, 5), 0);
}

struct MappingCase {
  std::int32_t kind;
  std::int32_t phase;
  std::int32_t direction;
  bool reverse;
  std::int64_t offset;
  std::int64_t expected;
};

// Keeping maps kept frames to pattern positions; dropping the other way.
constexpr bool kReverse = true;
constexpr std::int32_t kKeep = kAAFTapeToFilmSpeed;  // with reverse
constexpr std::int32_t kDrop = kAAFFilmToTapeSpeed;  // with reverse

TEST(MapOffsetThroughPulldown, MapsEveryCase) {
  constexpr std::int64_t k2p32 = std::int64_t{1} << 32;
  const MappingCase cases[] = {
      // 2:3, phase 0, keeping.
      {kAAFTwoThreePD, 0, kKeep, kReverse, 0, 0},
      {kAAFTwoThreePD, 0, kKeep, kReverse, 1, 1},
      {kAAFTwoThreePD, 0, kKeep, kReverse, 2, 2},
      {kAAFTwoThreePD, 0, kKeep, kReverse, 3, 4},
      {kAAFTwoThreePD, 0, kKeep, kReverse, 4, 5},
      {kAAFTwoThreePD, 0, kKeep, kReverse, 5, 6},
      {kAAFTwoThreePD, 0, kKeep, kReverse, 8, 10},
      // 2:3, phase 0, dropping.
      {kAAFTwoThreePD, 0, kDrop, kReverse, 0, 0},
      {kAAFTwoThreePD, 0, kDrop, kReverse, 1, 1},
      {kAAFTwoThreePD, 0, kDrop, kReverse, 2, 2},
      {kAAFTwoThreePD, 0, kDrop, kReverse, 3, 2},
      {kAAFTwoThreePD, 0, kDrop, kReverse, 4, 3},
      {kAAFTwoThreePD, 0, kDrop, kReverse, 5, 4},
      {kAAFTwoThreePD, 0, kDrop, kReverse, 10, 8},
      // Without reverse the directions swap roles.
      {kAAFTwoThreePD, 0, kAAFTapeToFilmSpeed, false, 10, 8},
      {kAAFTwoThreePD, 0, kAAFFilmToTapeSpeed, false, 8, 10},
      // Any direction other than tape-to-film behaves as film-to-tape.
      {kAAFTwoThreePD, 0, 5, kReverse, 10, 8},
      // 2:3, phase 2: the first pass runs past the end of the pattern.
      {kAAFTwoThreePD, 2, kKeep, kReverse, 3, 6},
      {kAAFTwoThreePD, 2, kKeep, kReverse, 4, 5},
      {kAAFTwoThreePD, 2, kDrop, kReverse, 3, 2},
      // Phase past the length, negative phase frame included.
      {kAAFTwoThreePD, 5, kKeep, kReverse, 3, 9},
      {kAAFTwoThreePD, -1, kKeep, kReverse, 3, 9},
      {kAAFTwoThreePD, -1, kDrop, kReverse, 8, 4},
      // PAL.
      {kAAFPALPD, 0, kKeep, kReverse, 24, 25},
      {kAAFPALPD, 0, kKeep, kReverse, 48, 50},
      {kAAFPALPD, 0, kDrop, kReverse, 24, 23},
      {kAAFPALPD, 0, kDrop, kReverse, 25, 24},
      // 24 to 60.
      {kAAFTwentyFourToSixtyPD, 0, kKeep, kReverse, 1, 1},
      {kAAFTwentyFourToSixtyPD, 0, kKeep, kReverse, 2, 3},
      {kAAFTwentyFourToSixtyPD, 0, kKeep, kReverse, 3, 7},
      {kAAFTwentyFourToSixtyPD, 0, kKeep, kReverse, 4, 10},
      // 2 to 1.
      {kAAFTwoToOnePD, 0, kKeep, kReverse, 3, 6},
      {kAAFTwoToOnePD, 0, kDrop, kReverse, 3, 2},
      // Negative offsets mirror positive ones.
      {kAAFTwoThreePD, 0, kKeep, kReverse, -3, -4},
      {kAAFTwoThreePD, 0, kKeep, kReverse, -4, -5},
      {kAAFTwoThreePD, 0, kDrop, kReverse, -3, -2},
      {kAAFTwoThreePD, 0, kDrop, kReverse, -5, -4},
      // One-to-one kinds keep all 64 bits; pattern kinds use the low 32.
      {kAAFOneToOneNTSC, 0, kKeep, kReverse, k2p32 + 5, k2p32 + 5},
      {kAAFOneToOnePAL, 3, kDrop, false, -k2p32, -k2p32},
      {kAAFOneToOneHDSixty, 0, kKeep, kReverse, 7, 7},
      {kAAFTwoThreePD, 0, kKeep, kReverse, k2p32 + 5, 6},
      // Results beyond the 32-bit range come out whole.
      {kAAFTwoToOnePD, 0, kKeep, kReverse, INT32_MAX, 2 * std::int64_t{INT32_MAX}},
      {kAAFTwoToOnePD, 0, kKeep, kReverse, INT32_MIN, -k2p32},
      {kAAFPALPD, 0, kKeep, kReverse, 2100000000, 2187500000},
      {kAAFTwoThreePD, 0, kDrop, kReverse, INT32_MIN, -1717986918},
  };
  for (const MappingCase& c : cases) {
    SCOPED_TRACE("kind " + std::to_string(c.kind) + " phase " + std::to_string(c.phase) +
                 " direction " + std::to_string(c.direction) + " reverse " +
                 std::to_string(c.reverse) + " offset " + std::to_string(c.offset));
    std::int64_t result = -12345;
    EXPECT_EQ(mapOffsetThroughPulldown(c.offset, c.reverse, c.kind, c.phase, c.direction, result), 0);
    EXPECT_EQ(result, c.expected);
  }
}

TEST(MapOffsetThroughPulldown, UnsupportedKindLeavesTheResultUntouched) {
  for (std::int32_t kind : {std::int32_t{kAAFVideoTapNTSC}, 8, -1}) {
    SCOPED_TRACE("kind " + std::to_string(kind));
    std::int64_t result = 77;
    EXPECT_EQ(mapOffsetThroughPulldown(48, true, kind, 0, kAAFTapeToFilmSpeed, result), kUnsupported);
    EXPECT_EQ(result, 77);
  }
}

}  // namespace
