// The mob, slot and segment tests: which compositions are walked, which slots
// are metadata tracks, a sequence's components, and the track-name match.
#include <memory>

#include "DocumentCapture.h"
#include "EngineTest.h"
#include "FakeTypes.h"
#include "SlotTests.h"
#include "WalkFixture.h"

namespace {

// A TaggedValue whose Value is a plain string, for the attribute lists of the named slots.
std::string taggedValue(const std::string& name, const std::string& value) {
  return R"({"class": "TaggedValue", "Name": ")" + name + R"(", "Value": ")" + value + R"("})";
}

// Every named slot holds the same META sequence, so the slots differ only in how they are named.
std::string namedSlot(int slotId, const std::string& extra) { return timelineSlot(slotId, extra, sequenceOf("META")); }

// Ends in ", " because timelineSlot splices extra straight in before "EditRate".
std::string attributeList(const std::string& values) { return R"("TimelineMobAttributeList": [)" + values + "], "; }

// One file shared by the whole suite. Mob 0 has ten slots, one for each segment below; mob 1 has
// seven named slots; mobs 2 to 4 are empty compositions with AppCode 0, 2 and -1. The tests index
// the mobs and slots in exactly this order.
std::string describeFile() {
  const std::string timecode =
      R"({"class": "Timecode", "DataDefinition": "Timecode", "Length": 10, "Start": 0, "FPS": 25, "Drop": "False"})";
  const std::string segments[] = {
      sequenceOf("META"),
      sequenceOf("meta"),
      sequenceOf("Descriptive Metadata"),
      sequenceOf("DESCRIPTIVE metadata"),
      sequenceOf("DescriptiveMetadata"),
      sequenceOf("Picture"),
      R"({"class": "Filler", "DataDefinition": "Descriptive Metadata", "Length": 5})",
      R"({"class": "SourceClip", "DataDefinition": "META", "Length": 5, "StartTime": 0, "SourceID": 0,
          "SourceMobSlotID": 0})",
      timecode,
      R"({"class": "Pulldown", "DataDefinition": "META", "Length": 10, "InputSegment": )" + timecode +
          R"(, "PulldownKind": "OneToOneNTSC", "PulldownDirection": "FilmToTapeSpeed", "PhaseFrame": 0})",
  };
  std::string segmentSlots;
  int slotId = 1;
  // Slot ids count from 1, so slot i of mob 0 has id i+1 and holds segments[i].
  for (const std::string& segment : segments) {
    segmentSlots += (segmentSlots.empty() ? "" : ",") + timelineSlot(slotId++, "", segment);
  }
  // Slots 1 to 3 are named "Dialog 1", "Dialog 1 " with a trailing space, and "Dialog". Slots 4
  // and 5 carry _TRACK_NAME "Score" after and before a comment. Slot 6 has only a comment valued
  // "Score". Slot 7 has the SlotName "Other" plus a lower-case "_track_name".
  const std::string namedSlots = namedSlot(1, R"("SlotName": "Dialog 1", )") + "," +
                                 namedSlot(2, R"("SlotName": "Dialog 1 ", )") + "," +
                                 namedSlot(3, R"("SlotName": "Dialog", )") + "," +
                                 namedSlot(4, attributeList(taggedValue("_COMMENT", "x") + "," +
                                                            taggedValue("_TRACK_NAME", "Score"))) +
                                 "," +
                                 namedSlot(5, attributeList(taggedValue("_TRACK_NAME", "Score") + "," +
                                                            taggedValue("_COMMENT", "x"))) +
                                 "," + namedSlot(6, attributeList(taggedValue("_COMMENT", "Score"))) + "," +
                                 namedSlot(7, R"("SlotName": "Other", )" +
                                                  attributeList(taggedValue("_track_name", "Score")));
  return fileOf(compositionOf(segmentSlots) + "," + compositionOf(namedSlots) + "," +
                compositionOf("", R"("AppCode": 0, )") + "," + compositionOf("", R"("AppCode": 2, )") + "," +
                compositionOf("", R"("AppCode": -1, )"));
}

// The file is composed once per suite and kept in the static file_; each test's SetUp asserts it
// opened, so every test stops there if composing failed.
class SlotTests : public EngineTest {
 protected:
  static void SetUpTestSuite() { file_ = std::make_unique<ComposedAaf>(describeFile()); }
  static void TearDownTestSuite() { file_.reset(); }
  void SetUp() override {
    EngineTest::SetUp();
    ASSERT_TRUE(file_->opened());
  }

  IAAFDictionary* dictionary() const { return file_->dictionary(); }
  IAAFSmartPointer<IAAFObject> mob(size_t index) const { return file_->mobs().at(index); }
  // The elements of the mob's Slots array, in file order.
  std::vector<IAAFSmartPointer<IAAFPropertyValue>> slotValues(size_t mobIndex) const {
    return arrayElements(propertyValue(mob(mobIndex), "Slots"));
  }

  static std::unique_ptr<ComposedAaf> file_;
};

std::unique_ptr<ComposedAaf> SlotTests::file_;

// Mob 0 (no AppCode) and mob 2 (AppCode 0) are selected; mob 3 (AppCode 2) and mob 4 (AppCode -1)
// are not. Either way the call writes nothing and WalkMode stays kWalkMob.
TEST_F(SlotTests, CompositionIsSelectedWithoutAppCodeOrWithAppCodeZero) {
  const struct {
    size_t mob;
    bool selected;
  } cases[] = {{0, true}, {2, true}, {3, false}, {4, false}};
  for (const auto& c : cases) {
    WalkMode = kWalkMob;
    IAAFSmartPointer<IEnumAAFProperties> properties;
    ASSERT_EQ(mob(c.mob)->GetProperties(&properties), 0);
    // Starts at the opposite of the expected answer, so a call that never assigns it cannot pass.
    bool selected = !c.selected;
    EXPECT_EQ(captureDocument([&](FILE* f) { selected = compositionMobSelected(properties, dictionary(), 2, f); }),
              "");
    EXPECT_EQ(selected, c.selected) << "mob " << c.mob;
    EXPECT_EQ(WalkMode, kWalkMob);
  }
}

// Slots 0 to 3 (META, meta, Descriptive Metadata, DESCRIPTIVE metadata) and the Filler in slot 6
// are metadata. "DescriptiveMetadata" without the space and Picture are not. These seven sequences
// and fillers leave kWalkSlot. The META SourceClip, the timecode and the META pulldown are not
// metadata and leave kWalkIdle.
TEST_F(SlotTests, MetadataSlotIsASequenceOrFillerOfMetaOrDescriptiveMetadataInAnyCase) {
  const struct {
    bool metadata;
    int32_t modeAfter;
  } expected[] = {
      {true, kWalkSlot},  {true, kWalkSlot},  {true, kWalkSlot},  {true, kWalkSlot},  {false, kWalkSlot},
      {false, kWalkSlot}, {true, kWalkSlot},  {false, kWalkIdle}, {false, kWalkIdle}, {false, kWalkIdle},
  };
  const auto slots = slotValues(0);
  ASSERT_EQ(slots.size(), std::size(expected));
  for (size_t i = 0; i < slots.size(); ++i) {
    WalkMode = kWalkSlot;
    // Preset to the opposite as well, so the check below proves the call writes IsMetaSegment.
    IsMetaSegment = !expected[i].metadata;
    bool metadata = !expected[i].metadata;
    EXPECT_EQ(captureDocument([&](FILE* f) {
                metadata = slotCarriesMetaData(referencedObject(slots[i]), dictionary(), 3, f);
              }),
              "")
        << "slot " << i;
    EXPECT_EQ(metadata, expected[i].metadata) << "slot " << i;
    EXPECT_EQ(IsMetaSegment, expected[i].metadata) << "slot " << i;
    EXPECT_EQ(WalkMode, expected[i].modeAfter) << "slot " << i;
  }
}

// Only the Sequence in slot 0 yields components and leaves kWalkSequence; the Filler in slot 6 and
// the SourceClip in slot 7 both yield null and both leave kWalkFiller.
TEST_F(SlotTests, SequenceComponentsAreFoundOnlyInASequence) {
  const auto slots = slotValues(0);
  const struct {
    size_t slot;
    bool found;
    int32_t mode;
  } cases[] = {{0, true, kWalkSequence}, {6, false, kWalkFiller}, {7, false, kWalkFiller}};
  for (const auto& c : cases) {
    WalkMode = kWalkIdle;
    const IAAFSmartPointer<IAAFPropertyValue> components =
        getSequenceComponents(propertyValue(referencedObject(slots[c.slot]), "Segment"));
    EXPECT_EQ(static_cast<bool>(components), c.found) << "slot " << c.slot;
    EXPECT_EQ(WalkMode, c.mode) << "slot " << c.slot;
  }
}

// With the track set to "dialog 1", only slot 0's "Dialog 1" matches: case is ignored, but a
// trailing space or a prefix is not a match, and slots with no SlotName never match.
TEST_F(SlotTests, TrackNameMatchesTheWholeNameIgnoringCase) {
  char dialog[] = "dialog 1";
  gCurrentContext.setpcTrack(dialog);
  const auto slots = slotValues(1);
  const bool expected[] = {true, false, false, false, false, false, false};
  for (size_t i = 0; i < slots.size(); ++i) {
    bool matched = !expected[i];
    EXPECT_EQ(captureDocument([&](FILE* f) { matched = slotNameMatchesTrack(slots[i], dictionary(), 3, f); }), "");
    EXPECT_EQ(matched, expected[i]) << "slot " << i;
  }
}

// "SCORE" against "Score" shows case is ignored in the value, and slot 7 shows the tag name
// "_track_name" matches regardless of case even when the slot's own name is "Other"; a comment
// valued "Score" never matches. SlotNameSeen stays false after every slot.
TEST_F(SlotTests, AttributeListNamesTheTrackByItsTrackNameValueOnly) {
  char score[] = "SCORE";
  gCurrentContext.setpcTrack(score);
  const auto slots = slotValues(1);
  // Slots 4 and 5 hold "_TRACK_NAME" Score last and first; slot 6 only a
  // comment whose value is Score; slot 7 a slot name and a "_track_name".
  const bool expected[] = {false, false, false, true, true, false, true};
  for (size_t i = 0; i < slots.size(); ++i) {
    bool matched = !expected[i];
    EXPECT_EQ(captureDocument([&](FILE* f) { matched = slotNameMatchesTrack(slots[i], dictionary(), 3, f); }), "");
    EXPECT_EQ(matched, expected[i]) << "slot " << i;
    EXPECT_FALSE(SlotNameSeen);
  }
}

// The return values are ignored and no output file is given; only the mode each kind of slot
// leaves behind is checked.
TEST_F(SlotTests, TrackNameModeAfterwards) {
  const auto slots = slotValues(1);
  slotNameMatchesTrack(slots[0], dictionary(), 3, nullptr);
  EXPECT_EQ(WalkMode, kWalkSlot);
  // A list leaves the mode its collection left.
  slotNameMatchesTrack(slots[3], dictionary(), 3, nullptr);
  EXPECT_EQ(WalkMode, kWalkIdle);
  // A value without a type definition matches nothing.
  WalkMode = kWalkIdle;
  // Starting from kWalkIdle, a value with no type definition returns false and still leaves
  // kWalkSlot.
  EXPECT_FALSE(slotNameMatchesTrack(fakeValueOf(nullptr), dictionary(), 3, nullptr));
  EXPECT_EQ(WalkMode, kWalkSlot);
}

}  // namespace
