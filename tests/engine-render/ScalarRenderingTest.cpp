// Integers, characters and enumerations: where the text goes in each mode,
// and what LastInteger and ValueBuffer hold afterwards.
#include "RenderFixture.h"

namespace {

struct ScalarCase {
  TypedValue value;
  int32_t mode;
  const char* document;     // what the rendering writes
  const char* valueBuffer;  // ValueBuffer afterwards ("before": untouched)
  int32_t lastInteger;      // LastInteger afterwards (77: untouched)
};

class ScalarRendering : public RenderTest, public ::testing::WithParamInterface<ScalarCase> {};

TEST_P(ScalarRendering, WritesStoresAndKeepsAsTheModeSays) {
  const ScalarCase& c = GetParam();
  EXPECT_EQ(renderFresh(c.value, c.mode), c.document);
  EXPECT_EQ(status_, 0);
  EXPECT_EQ(valueBufferText(), c.valueBuffer);
  EXPECT_EQ(LastInteger, c.lastInteger);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ScalarRendering,
    ::testing::Values(
        // The 32-bit range: stored in slot, enhancement clip, filler and
        // tagged-value mode, written in header and sequence mode.
        ScalarCase{kInt32Of255, kWalkSlot, "", "0xff", 255},
        ScalarCase{kInt32Of255, kWalkHeader, "0xff", "before", 255},
        ScalarCase{kInt32Of7, kWalkSequence, "0x7", "before", 7},
        ScalarCase{kInt32OfMinusOne, kWalkEnhancementClip, "", "0xffffffff", -1},
        ScalarCase{kUInt32OfAllBits, kWalkEnhancementClip, "", "0xffffffff", -1},
        ScalarCase{kInt32Of255, kWalkTaggedValue, "", "0xff", 255},
        ScalarCase{kInt64OfInt32Min, kWalkFiller, "", "0x80000000", INT32_MIN},
        // Outside the range: written whole, nothing kept; nothing at all in
        // tagged-value mode.
        ScalarCase{kInt64Of2To32, kWalkFiller, "0x0000000100000000", "before", 77},
        ScalarCase{kInt64Of2To32, kWalkTaggedValue, "", "before", 77},
        ScalarCase{kInt64BelowInt32, kWalkFiller, "0xffffffff7fffffff", "before", 77},
        ScalarCase{kInt64Of2To32, kWalkHeader, "0x0000000100000000", "before", 77},
        // Characters are written in every mode.
        ScalarCase{kCharacterA, kWalkSlot, "0x41", "before", 77},
        // Enumerations: the value in every mode, the name by the mode rule,
        // and no name at all in timecode mode.
        ScalarCase{kPulldownKindPAL, kWalkTimecode, "", "before", 1},
        ScalarCase{kPulldownKindPAL, kWalkSlot, "", "PALPD", 1},
        ScalarCase{kPulldownKindPAL, kWalkMob, "PALPD", "PALPD", 1},
        ScalarCase{kUsageTopLevel, kWalkMob, "Usage_TopLevel", "Usage_TopLevel", 77},
        ScalarCase{kUsageTopLevel, kWalkLocator, "", "Usage_TopLevel", 77}));

TEST_F(RenderTest, PrintFlagClearLeavesScalarsUntouched) {
  for (TypedValue which : {kInt32Of255, kInt64Of2To32, kCharacterA, kPulldownKindPAL, kUsageTopLevel}) {
    EXPECT_EQ(renderFresh(which, kWalkHeader, false), "") << which;
    EXPECT_EQ(valueBufferText(), "before");
    EXPECT_EQ(LastInteger, 77);
  }
}

TEST_F(RenderTest, CollectingPassWritesNothingButStillKeepsValues) {
  InCollectingPass = true;
  EXPECT_EQ(renderFresh(kInt32Of255, kWalkHeader), "");
  EXPECT_EQ(LastInteger, 255);
  EXPECT_EQ(renderFresh(kInt64Of2To32, kWalkFiller), "");
  EXPECT_EQ(renderFresh(kPulldownKindPAL, kWalkMob), "");
  EXPECT_EQ(valueBufferText(), "PALPD");
  EXPECT_EQ(renderFresh(kCharacterA, kWalkMob), "");
}

}  // namespace
