// The status convention, the value buffer and the process-wide extraction
// state.
#include <gtest/gtest.h>

#include <string>

#include "ExtractionState.h"
#include "Status.h"
#include "TestFiles.h"

// A status of 0 or 1 is returned unchanged. A failing status is thrown by value, with no wrapping
// exception type.
TEST(Status, FailedStatusesAreThrownAsTheValueItself) {
  EXPECT_EQ(throwIfFailed(0), 0);
  EXPECT_EQ(throwIfFailed(1), 1);
  try {
    throwIfFailed(AAFRESULT_NOT_AAF_FILE);
    FAIL() << "nothing thrown";
  } catch (HRESULT status) {
    // Casting to uint32_t compares the bit pattern with the unsigned constant whatever the
    // signedness of HRESULT.
    EXPECT_EQ(static_cast<uint32_t>(status), 0x8012001Du);
  }
  // throwUnless throws the given status only when its condition is false.
  EXPECT_NO_THROW(throwUnless(true, AAFRESULT_NOMEMORY));
  EXPECT_THROW(throwUnless(false, AAFRESULT_NOMEMORY), HRESULT);
}

// allocate gives a capacity of 1024 units and an empty text. The assignments below must grow the
// buffer rather than cut the text.
TEST(ValueBuffer, HoldsTextsOfAnyLengthWhole) {
  GrowingWideBuffer buffer;
  buffer.allocate();
  EXPECT_EQ(buffer.capacity(), 1024u);
  EXPECT_EQ(wideLength(buffer.text()), 0u);

  WideText name = wide(std::string(5000, 'n') + "\xC3\xA9");
  // The 5000 'n' units and the final character exceed 1024 units, so assign must grow the buffer
  // and keep every unit.
  buffer.assign(name.c_str());
  EXPECT_EQ(WideText(buffer.text()), name);
  // A text taken from the buffer itself.
  buffer.assign(buffer.text() + 4990);
  EXPECT_EQ(WideText(buffer.text()), wide("nnnnnnnnnn\xC3\xA9"));

  // assignAnsi takes narrow text and stores it as wide units.
  buffer.assignAnsi("25/1");
  EXPECT_EQ(WideText(buffer.text()), wide("25/1"));
  // reserve returns the data pointer after growing and keeps the current text.
  unsigned short* grown = buffer.reserve(9000);
  EXPECT_EQ(grown, buffer.data());
  EXPECT_GE(buffer.capacity(), 9000u);
  EXPECT_EQ(WideText(buffer.text()), wide("25/1"));
  buffer.clear();
  EXPECT_EQ(wideLength(buffer.text()), 0u);
  // After release the capacity is zero, yet text() still yields an empty string rather than
  // nothing.
  buffer.release();
  EXPECT_EQ(buffer.capacity(), 0u);
  EXPECT_EQ(wideLength(buffer.text()), 0u);
}

// Every field is first set away from its start value. HasMetaTracks is set false because its start
// value is true.
TEST(ExtractionState, ResetGivesEveryFieldItsStartValue) {
  WalkMode = kWalkLocator;
  LastInteger = 5;
  EditRateText = "25/1";
  RunningPosition = 100;
  StartTimecode = {1, 2, 3, 4};
  TimecodeCount = 3;
  CurrentMobClass = "MasterMob";
  CustomAttributeList.push_back({wide("_COMMENT"), wide("c")});
  CustomAttributeCount = 1;
  CoreAttributeList.push_back({wide("_META_ID"), wide("1")});
  CoreAttributeCount = 1;
  MasterMobIdList.push_back("{ 1 }");
  ListedMasterMobs.positionsByIdText["{ 1 }"].push_back(1);
  ListedMasterMobs.hasMobs = ListedMasterMobs.endsWithMasterMob = true;
  IsMetaSegment = InCollectingPass = ViaPulldown = StartTimecodeTaken = EnhancementWritten = true;
  MobIdListBuilt = InTaggedValueArray = InNestedTaggedValues = AttributeListSeen = true;
  MasterMobFallbackUsed = UserCommentsSeen = SlotNameSeen = FilterCollecting = true;
  EnhancementElementOpen = EnhancementTagOpen = ClassifyingSlotSegment = true;
  HasMetaTracks = false;
  TaggedValueArrayDepth = 1;

  // After the reset, ValueBuffer is allocated at 1024 units, LogLineBuffer holds 1024 entries, the
  // optionals are empty, the lists and counts are zero, and every flag except HasMetaTracks is
  // false.
  resetExtractionState();

  EXPECT_EQ(WalkMode, kWalkIdle);
  EXPECT_EQ(ValueBuffer.capacity(), 1024u);
  EXPECT_EQ(LogLineBuffer.size(), 1024u);
  EXPECT_EQ(LastInteger, 0);
  EXPECT_FALSE(EditRateText.has_value());
  EXPECT_EQ(RunningPosition, 0);
  EXPECT_EQ(StartTimecode.hours + StartTimecode.minutes + StartTimecode.seconds + StartTimecode.frames, 0);
  EXPECT_EQ(TimecodeCount, 0);
  EXPECT_FALSE(CurrentMobClass.has_value());
  EXPECT_TRUE(CustomAttributeList.empty());
  EXPECT_TRUE(CoreAttributeList.empty());
  EXPECT_EQ(CustomAttributeCount + CoreAttributeCount, 0);
  EXPECT_TRUE(MasterMobIdList.empty());
  EXPECT_TRUE(ListedMasterMobs.positionsByIdText.empty());
  EXPECT_FALSE(ListedMasterMobs.hasMobs || ListedMasterMobs.endsWithMasterMob);
  EXPECT_FALSE(IsMetaSegment || InCollectingPass || ViaPulldown || StartTimecodeTaken || EnhancementWritten);
  EXPECT_FALSE(MobIdListBuilt || InTaggedValueArray || InNestedTaggedValues || AttributeListSeen);
  EXPECT_FALSE(MasterMobFallbackUsed || UserCommentsSeen || SlotNameSeen || FilterCollecting);
  EXPECT_FALSE(EnhancementElementOpen || EnhancementTagOpen || ClassifyingSlotSegment);
  EXPECT_TRUE(HasMetaTracks);
  EXPECT_EQ(TaggedValueArrayDepth, 0);
}

// The counts are set to 1 to match the pushed rows; with positive counts, clearAttributeLists must
// empty both lists.
TEST(ExtractionState, ClearAttributeListsEmptiesListsWithAPositiveCount) {
  resetExtractionState();
  CustomAttributeList.push_back({wide("_COMMENT"), wide("c")});
  CoreAttributeList.push_back({wide("_META_ID"), wide("1")});
  CustomAttributeCount = 1;
  CoreAttributeCount = 1;
  clearAttributeLists();
  EXPECT_TRUE(CustomAttributeList.empty());
  EXPECT_TRUE(CoreAttributeList.empty());
}
