// Records: the four built-in record types, recognised by identity with the
// dictionary's definitions, in their own forms; any other record member by
// member.
#include "RenderFixture.h"

namespace {

// The AUID tagged value as the renderer writes it: the first three fields padded to their widths,
// the eight bytes unpadded.
const char kAuidForm[] = "{ 0x01020304, 0x0001, 0x000e, {0x0, 0xe, 0x2b, 0x34, 0x1, 0x4, 0x1, 0x1 } }";
// The MobID form written to the document: a blank before each comma of the first twelve bytes, and
// none after the brace that opens the last eight.
const char kMobIdDocumentForm[] =
    "{ {0x6 ,0xa ,0x2b ,0x34 ,0x1 ,0x1 ,0x1 ,0x5 ,0x1 ,0x1 ,0xf ,0x20 }0x13, 0x0, 0x0, 0x0, "
    "{ 0x4c4d5341, 0x4f43, 0x0001, {0x0, 0x0, 0x0, 0x0, 0x0, 0x0, 0x0, 0x7 } } }";
// The MobID form kept in ValueBuffer: no blanks among the first twelve bytes, but blanks inside
// both braces of the last eight.
const char kMobIdTextForm[] =
    "{ {0x6,0xa,0x2b,0x34,0x1,0x1,0x1,0x5,0x1,0x1,0xf,0x20}0x13, 0x0, 0x0, 0x0, "
    "{ 0x4c4d5341, 0x4f43, 0x0001, { 0x0, 0x0, 0x0, 0x0, 0x0, 0x0, 0x0, 0x7 } } }";

TEST_F(RenderTest, RationalIsKeptInSlotModeAndWrittenInBracesOtherwise) {
  EXPECT_EQ(renderFresh(kRationalNtsc, kWalkSlot), "");
  EXPECT_EQ(valueBufferText(), "30000/1001");
  EXPECT_EQ(renderFresh(kRationalNtsc, kWalkHeader), "{ 30000/1001 }");
  // renderFresh presets ValueBuffer on each call, so "before" shows that header mode left it
  // alone, not that the slot-mode text was lost.
  EXPECT_EQ(valueBufferText(), "before");
  EXPECT_EQ(renderFresh(kRationalNtsc, kWalkTaggedValue), "{ 30000/1001 }");
}

TEST_F(RenderTest, OtherRecordsShowTheirMembersRenderedOneLevelDeeper) {
  EXPECT_EQ(renderFresh(kVersionOneTwo, kWalkHeader), "{ 0x1, 0x2 }");
  // In slot mode the members go to ValueBuffer; the separators are written.
  EXPECT_EQ(renderFresh(kVersionOneTwo, kWalkSlot), "{ ,  }");
  // Each member in turn overwrites ValueBuffer, so only the last one, the minor version 2, is
  // left.
  EXPECT_EQ(valueBufferText(), "0x2");
}

TEST_F(RenderTest, AuidAndTimeStampAreWrittenInEveryMode) {
  EXPECT_EQ(renderFresh(kAuidValue, kWalkTaggedValue), kAuidForm);
  // Month 13 has no name, so it is written as "Month 13"; ValueBuffer stays "before" because a
  // timestamp goes only to the document.
  EXPECT_EQ(renderFresh(kTimeStampMonth13, kWalkSlot), "Month 13 6, 2024 7:08:09.05 GMT");
  EXPECT_EQ(valueBufferText(), "before");
}

// The text form goes to ValueBuffer in enhancement clip mode and for a master mob in mob mode; any
// other case writes the document form.
TEST_F(RenderTest, MobIdFormFollowsTheModeAndTheMobClass) {
  EXPECT_EQ(renderFresh(kMobIdValue, kWalkEnhancementClip), "");
  EXPECT_EQ(valueBufferText(), kMobIdTextForm);

  CurrentMobClass = "MasterMob";
  EXPECT_EQ(renderFresh(kMobIdValue, kWalkMob), "");
  EXPECT_EQ(valueBufferText(), kMobIdTextForm);

  CurrentMobClass = "CompositionMob";
  EXPECT_EQ(renderFresh(kMobIdValue, kWalkMob), kMobIdDocumentForm);
  // Writing the document form empties ValueBuffer instead of leaving "before".
  EXPECT_EQ(valueBufferText(), "");

  CurrentMobClass.reset();
  EXPECT_EQ(renderFresh(kMobIdValue, kWalkMob), kMobIdDocumentForm);
  // A master mob's identifier outside mob mode is written too.
  CurrentMobClass = "MasterMob";
  EXPECT_EQ(renderFresh(kMobIdValue, kWalkSlot), kMobIdDocumentForm);
}

TEST_F(RenderTest, CollectingPassKeepsMobIdTextAndWritesNoRecord) {
  InCollectingPass = true;
  EXPECT_EQ(renderFresh(kMobIdValue, kWalkEnhancementClip), "");
  EXPECT_EQ(valueBufferText(), kMobIdTextForm);
  // No record type reaches the document in the collecting pass, whatever mode is set.
  for (TypedValue which : {kMobIdValue, kAuidValue, kTimeStampMonth13, kRationalNtsc, kVersionOneTwo}) {
    EXPECT_EQ(renderFresh(which, kWalkHeader), "") << which;
  }
}

TEST_F(RenderTest, PrintFlagClearLeavesRecordsUntouched) {
  for (TypedValue which : {kRationalNtsc, kVersionOneTwo, kAuidValue, kMobIdValue}) {
    EXPECT_EQ(renderFresh(which, kWalkSlot, false), "") << which;
    EXPECT_EQ(valueBufferText(), "before");
  }
}

}  // namespace
