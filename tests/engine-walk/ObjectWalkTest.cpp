// The object walk: which mobs it enters, what the collecting pass collects
// (edit rate, timecode tracks, start timecode), and how a failure inside a
// nested walk ends the walk.
#include <memory>

#include "DocumentCapture.h"
#include "EngineTest.h"
#include "ObjectWalk.h"
#include "TavroAppLog.h"
#include "TestFiles.h"
#include "WalkFixture.h"

namespace {

// Status the walk is expected to return when one more timecode arrives than the table holds; the
// 33-slot test compares against it.
constexpr HRESULT kTimecodeTableFull = AAF_STATUS(0x80120101u);

// A MasterMob with one timeline slot holding a 10-long Picture SourceClip whose source references
// are all zero, so the walk has a mob to list without anything worth entering.
std::string masterMob(const std::string& name) {
  return R"({"class": "MasterMob", "Name": ")" + name + R"(", "Slots": [)" +
         timelineSlot(1, "",
                      R"({"class": "SourceClip", "DataDefinition": "Picture", "Length": 10, "StartTime": 0,
                          "SourceID": 0, "SourceMobSlotID": 0})") +
         "]}";
}

// Drop goes in as the strings "True" or "False", not as JSON booleans; timecode(90000, 25, false)
// gives Start 90000, FPS 25, Drop "False", Length 100.
std::string timecode(int start, int fps, bool drop) {
  return R"({"class": "Timecode", "DataDefinition": "Timecode", "Length": 100, "Start": )" + std::to_string(start) +
         R"(, "FPS": )" + std::to_string(fps) + R"(, "Drop": ")" + (drop ? "True" : "False") + R"("})";
}

// Kind, direction and phase are fixed, and the collected table entry for them is expected to read
// 2, 1 and 3 (see the pulldown test below).
std::string pulldownOver(const std::string& input) {
  return R"({"class": "Pulldown", "DataDefinition": "Timecode", "Length": 100, "InputSegment": )" + input +
         R"(, "PulldownKind": "OneToOneNTSC", "PulldownDirection": "FilmToTapeSpeed", "PhaseFrame": 3})";
}

class ObjectWalk : public EngineTest {};

// Two master mobs: the collecting pass writes nothing, builds the id list with both and leaves
// "MasterMob" as the current class; a second, writing walk keeps the list at 2 rather than adding
// them again to make 4.
TEST_F(ObjectWalk, MasterMobsAreListedOnceAndNeverEntered) {
  ComposedAaf file(fileOf(masterMob("A") + "," + masterMob("B")));
  ASSERT_TRUE(file.opened());
  WalkRun collecting = runWalk(file, true);
  EXPECT_EQ(collecting.status, 0);
  EXPECT_EQ(collecting.document, "");
  EXPECT_TRUE(MobIdListBuilt);
  // CurrentMobClass is asserted present before it is dereferenced.
  ASSERT_TRUE(CurrentMobClass);
  EXPECT_EQ(*CurrentMobClass, "MasterMob");
  EXPECT_EQ(MasterMobIdList.size(), 2u);
  // The writing walk does not list them again.
  WalkRun writing = runWalk(file, false);
  EXPECT_EQ(writing.status, 0);
  EXPECT_EQ(writing.document, "");
  EXPECT_EQ(MasterMobIdList.size(), 2u);
}

// AppCode 2 is a value the selection test below rejects; the walk still records the mob's class,
// ends in kWalkMob and sets HasMetaTracks, yet writes nothing.
TEST_F(ObjectWalk, RejectedCompositionIsNotEnteredButIsTheCurrentMobClass) {
  ComposedAaf file(fileOf(masterMob("A") + "," + compositionOf(metaTrack(1, 1, "T"), R"("AppCode": 2, )")));
  ASSERT_TRUE(file.opened());
  WalkRun writing = runWalk(file, false);
  EXPECT_EQ(writing.status, 0);
  EXPECT_EQ(writing.document, "");
  EXPECT_EQ(*CurrentMobClass, "CompositionMob");
  EXPECT_EQ(WalkMode, kWalkMob);
  EXPECT_TRUE(HasMetaTracks);
}

TEST_F(ObjectWalk, StaticSlotIsNotEntered) {
  ComposedAaf file(fileOf(compositionOf(R"({"class": "StaticMobSlot", "SlotID": 3, "Segment": )" +
                                        sequenceOf("META") + "}")));
  ASSERT_TRUE(file.opened());
  // The first element of mob 0's Slots array, resolved to the slot object itself.
  IAAFSmartPointer<IAAFObject> slot = referencedObject(arrayElements(propertyValue(file.mobs().at(0), "Slots")).at(0));
  // The walk is put in slot mode by hand, as if it had reached this slot, so that the return to
  // kWalkIdle proves the static slot was turned away.
  WalkMode = kWalkSlot;
  std::string document =
      captureDocument([&](FILE* out) { EXPECT_EQ(walkObject(slot, file.dictionary(), 4, out), 0); });
  EXPECT_EQ(document, "");
  EXPECT_EQ(WalkMode, kWalkIdle);
  // Nor is it a metadata track.
  WalkRun writing = runWalk(file, false);
  EXPECT_EQ(writing.document, "");
  EXPECT_FALSE(HasMetaTracks);
}

// Picture at 24/1, META at 25/1, then Descriptive Metadata at 30000/1001: the Picture rate is
// skipped and the later metadata rate does not replace the first, so "25/1" is expected.
TEST_F(ObjectWalk, CollectingPassTakesTheEditRateOfTheFirstMetadataTimelineSlot) {
  ComposedAaf file(fileOf(compositionOf(
      timelineSlot(1, "", sequenceOf("Picture"), "24/1") + "," + timelineSlot(2, "", sequenceOf("META"), "25/1") +
      "," + timelineSlot(3, "", sequenceOf("Descriptive Metadata"), "30000/1001"))));
  ASSERT_TRUE(file.opened());
  // Cleared first so that the value checked can only have come from this pass.
  EditRateText.reset();
  WalkRun collecting = runWalk(file, true);
  EXPECT_EQ(collecting.status, 0);
  EXPECT_EQ(collecting.document, "");
  ASSERT_TRUE(EditRateText);
  EXPECT_EQ(*EditRateText, "25/1");
}

TEST_F(ObjectWalk, CollectingPassWithoutTimecodeCollectsNone) {
  ComposedAaf file(fileOf(compositionOf(metaTrack(1, 1, "T"))));
  ASSERT_TRUE(file.opened());
  EXPECT_EQ(runWalk(file, true).status, 0);
  EXPECT_EQ(TimecodeCount, 0);
  EXPECT_FALSE(StartTimecodeTaken);
}

// Checks every field of one TimecodeTable entry and tags each failure with the index; directly
// collected timecodes carry -1 in the three pulldown fields.
void expectEntry(int index, bool drop, int64_t fps, bool viaPulldown, int64_t start, int32_t kind, int32_t direction,
                 int32_t phase) {
  const TimecodeEntry& e = TimecodeTable[index];
  EXPECT_EQ(e.isDropFrame, drop) << index;
  EXPECT_EQ(e.framesPerSecond, fps) << index;
  EXPECT_EQ(e.viaPulldown, viaPulldown) << index;
  EXPECT_EQ(e.startFrame, start) << index;
  EXPECT_EQ(e.pulldownKind, kind) << index;
  EXPECT_EQ(e.pulldownDirection, direction) << index;
  EXPECT_EQ(e.phaseFrame, phase) << index;
}

// Four slots: a direct timecode, a pulldown over a drop-frame 30 fps timecode, a META sequence
// holding a timecode and an event slot holding one; only the first two are expected in the table.
// The start timecode comes from the first: 90000 frames at 25 fps is 3600 seconds, 01:00:00:00.
TEST_F(ObjectWalk, TimecodeTracksAreCollectedInWalkOrderDirectlyOrUnderAPulldown) {
  ComposedAaf file(fileOf(compositionOf(
      timelineSlot(1, "", timecode(90000, 25, false)) + "," + timelineSlot(2, "", pulldownOver(timecode(0, 30, true))) +
      "," + timelineSlot(3, "", sequenceOf("META", timecode(5, 24, false))) + "," +
      R"({"class": "EventMobSlot", "SlotID": 4, "EditRate": "25/1", "Segment": )" + timecode(7, 24, false) + "}")));
  ASSERT_TRUE(file.opened());
  WalkRun collecting = runWalk(file, true);
  EXPECT_EQ(collecting.status, 0);
  EXPECT_EQ(collecting.document, "");
  // The timecodes in a sequence and on an event slot are not collected.
  ASSERT_EQ(TimecodeCount, 2);
  expectEntry(0, false, 25, false, 90000, -1, -1, -1);
  expectEntry(1, true, 30, true, 0, 2, 1, 3);
  EXPECT_FALSE(ViaPulldown);
  EXPECT_TRUE(StartTimecodeTaken);
  EXPECT_EQ(StartTimecode.hours, 1);
  EXPECT_EQ(StartTimecode.minutes, 0);
  EXPECT_EQ(StartTimecode.seconds, 0);
  EXPECT_EQ(StartTimecode.frames, 0);
}

// The writing walk leaves the table empty and the collecting pass fills it, so only the second run
// should add the one entry.
TEST_F(ObjectWalk, OneTimecodeTrackIsCollectedByTheCollectingPassOnly) {
  ComposedAaf file(fileOf(compositionOf(timelineSlot(1, "", timecode(0, 25, false)))));
  ASSERT_TRUE(file.opened());
  EXPECT_EQ(runWalk(file, false).status, 0);
  EXPECT_EQ(TimecodeCount, 0);
  EXPECT_EQ(runWalk(file, true).status, 0);
  ASSERT_EQ(TimecodeCount, 1);
  expectEntry(0, false, 25, false, 0, -1, -1, -1);
  EXPECT_TRUE(StartTimecodeTaken);
  // Start 0 is expected as 00:00:00:00, checked here as a zero sum of the four fields.
  EXPECT_EQ(StartTimecode.hours + StartTimecode.minutes + StartTimecode.seconds + StartTimecode.frames, 0);
}

// Slots 1 to 33 each hold a 25 fps timecode starting at the slot number; 32 entries are stored and
// the 33rd fails the pass.
TEST_F(ObjectWalk, ThirtyThirdTimecodeFailsTheWalkAndStopsIt) {
  std::string slots;
  // The comma goes before every slot but the first, so the JSON array has no empty element.
  for (int i = 1; i <= 33; ++i) slots += (i > 1 ? "," : "") + timelineSlot(i, "", timecode(i, 25, false));
  // The composition after the failing one is never walked: its edit rate is
  // not taken.
  ComposedAaf file(fileOf(compositionOf(slots) + "," + compositionOf(metaTrack(1, 1, "T"))));
  ASSERT_TRUE(file.opened());
  TempFolder folder;
  // The log is opened in a temporary folder so the failure line can be read back, and it is closed
  // before it is read.
  ASSERT_TRUE(gAppLog.openLog(folder.file("log.txt").c_str(), "append"));
  WalkRun collecting = runWalk(file, true);
  gAppLog.closeLog();
  EXPECT_EQ(collecting.status, kTimecodeTableFull);
  EXPECT_EQ(TimecodeCount, 32);
  EXPECT_EQ(WalkMode, kWalkIdle);
  // The first composition has no metadata slot, so only the second could have set the edit rate;
  // its absence shows the walk stopped.
  EXPECT_FALSE(EditRateText);
  EXPECT_EQ(readBytes(folder.file("log.txt")), "Number of timecodes exceeded\n");
}

// The first composition's only slot has a track name tag whose enumeration value 9 is not named by
// PulldownKindType. Rendering it fails with AAFRESULT_ILLEGAL_VALUE, the walk ends idle with
// nothing written, and the second composition is never reached.
TEST_F(ObjectWalk, FailureInANestedRenderingEndsTheWritingWalk) {
  // An enumeration value that its type does not name cannot be rendered.
  const std::string badTrackName =
      R"("TimelineMobAttributeList": [{"class": "TaggedValue", "Name": "_TRACK_NAME",
           "Value": {"type": "PulldownKindType", "value": 9}}], )";
  ComposedAaf file(fileOf(compositionOf(timelineSlot(1, badTrackName, sequenceOf("META"))) + "," +
                          compositionOf(metaTrack(1, 1, "T"))));
  ASSERT_TRUE(file.opened());
  WalkRun writing = runWalk(file, false);
  EXPECT_EQ(writing.status, AAFRESULT_ILLEGAL_VALUE);
  EXPECT_EQ(writing.document, "");
  EXPECT_EQ(WalkMode, kWalkIdle);
  EXPECT_TRUE(HasMetaTracks);
}

}  // namespace
