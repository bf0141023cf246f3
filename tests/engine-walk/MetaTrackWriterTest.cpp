// The META_Track elements of a composition: which slots, in which order,
// with which number and name, the track-name filter, the type-filter report
// and the choice of the event slot.
#include "EngineTest.h"
#include "TavroAppLog.h"
#include "TestFiles.h"
#include "WalkFixture.h"

namespace {

// Builds the exact text expected for one META_Track element, beginning with a newline and indented
// four spaces; slotId is passed in the form the document shows, such as 0x2 for slot 2.
std::string expectedTrack(const std::string& number, const std::string& name, const std::string& slotId) {
  return "\n"
         "    <META_Track>\n"
         "        <physicaltracknumber>" + number + "</physicaltracknumber>\n"
         "        <physicaltrackname>" + name + "</physicaltrackname>\n"
         "        <timelinemobslot>\n"
         "            <slotid>" + slotId + "</slotid>\n"
         "        </timelinemobslot>\n"
         "    </META_Track>\n";
}

// Name and value are inserted as they are, without escaping, so callers pass text that is already
// valid inside a JSON string, as the escaped quotes of slot 4 below show.
std::string taggedValue(const std::string& name, const std::string& value) {
  return R"({"class": "TaggedValue", "Name": ")" + name + R"(", "Value": ")" + value + R"("})";
}

// An event slot of the track number whose one marker carries the type.
std::string eventTrack(int slotId, int trackNumber, const std::string& type) {
  // With an empty type the marker has no attributes. Otherwise the type sits in a "_META_META
  // Type" tagged value nested inside a "_META" tagged value on the marker.
  const std::string attributes =
      type.empty() ? ""
                   : R"(, "CommentMarkerAttributeList": [{"class": "TaggedValue", "Name": "_META", "Value": "",
                          "TaggedValueAttributeList": [)" + taggedValue("_META_META Type", type) + "]}]";
  // The one marker is at position 30, in a Descriptive Metadata sequence at edit rate 25/1.
  return R"({"class": "EventMobSlot", "SlotID": )" + std::to_string(slotId) + R"(, "EditRate": "25/1",
             "PhysicalTrackNumber": )" + std::to_string(trackNumber) + R"(, "Segment": )" +
         sequenceOf("Descriptive Metadata",
                    R"({"class": "DescriptiveMarker", "DataDefinition": "Descriptive Metadata", "Position": 30)" +
                        attributes + "}") +
         "}";
}

// The slot identifiers of the event slots written, in document order.
std::vector<std::string> eventSlotIds(const std::string& document) {
  std::vector<std::string> ids;
  const std::string open = "<eventmobslot>\n";
  // Each "<eventmobslot>" line is followed by its first slotid, whose text is taken up to the next
  // '<'; searching again from at + 1 moves past the match just found.
  for (size_t at = document.find(open); at != std::string::npos; at = document.find(open, at + 1)) {
    // Adding 8 skips the eight characters of "<slotid>", so <slotid>0x3</slotid> yields 0x3.
    const size_t id = document.find("<slotid>", at) + 8;
    ids.push_back(document.substr(id, document.find('<', id) - id));
  }
  return ids;
}

class MetaTrackWriter : public EngineTest {
 protected:
  // The composed file lives only for this call, so the walk runs while it is open; a file that
  // fails to open gives an empty document with status E_FAIL.
  WalkRun writeTracks(const std::string& mobs) {
    ComposedAaf file(fileOf(mobs));
    EXPECT_TRUE(file.opened());
    if (!file.opened()) return WalkRun{"", E_FAIL};
    return runWalk(file, false);
  }

  // The log of the calls in between, verbose.
  void startLog() {
    // The log goes into a fresh temporary folder for each test, so even in append mode finishLog
    // returns only what this test wrote.
    ASSERT_TRUE(gAppLog.openLog(logFolder_.file("log.txt").c_str(), "append"));
    gAppLog.setVerbose(true);
  }
  std::string finishLog() {
    // Verbose mode is switched off and the log closed before the file is read back.
    gAppLog.setVerbose(false);
    gAppLog.closeLog();
    return readBytes(logFolder_.file("log.txt"));
  }

  TempFolder logFolder_;
};

// Slots given track numbers 3, 1 and 2 come out in number order: track 1 is slot 2 named A, then
// slot 3 named B, then slot 1 named C.
TEST_F(MetaTrackWriter, TracksAreWrittenInTheOrderOfTheirNumbers) {
  WalkRun run = writeTracks(
      compositionOf(metaTrack(1, 3, "C") + "," + metaTrack(2, 1, "A") + "," + metaTrack(3, 2, "B")));
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.document, expectedTrack("1", "A", "0x2") + expectedTrack("2", "B", "0x3") +
                              expectedTrack("3", "C", "0x1"));
  EXPECT_TRUE(HasMetaTracks);
}

// Slots 1 and 2 share number 2. After slot 3 (number 1), slot 2 (B) is expected before slot 1 (A),
// the reverse of their order in the composition.
TEST_F(MetaTrackWriter, ExchangeSortIsNotStable) {
  WalkRun run = writeTracks(
      compositionOf(metaTrack(1, 2, "A") + "," + metaTrack(2, 2, "B") + "," + metaTrack(3, 1, "C")));
  EXPECT_EQ(run.document, expectedTrack("1", "C", "0x3") + expectedTrack("2", "B", "0x2") +
                              expectedTrack("2", "A", "0x1"));
}

// 2147483648 sorts after 5 when compared unsigned, but is written as the signed 32-bit value
// -2147483648.
TEST_F(MetaTrackWriter, NumbersSortUnsignedAndAreWrittenSigned) {
  WalkRun run = writeTracks(compositionOf(metaTrack(1, 2147483648LL, "High") + "," + metaTrack(2, 5, "Low")));
  EXPECT_EQ(run.document, expectedTrack("5", "Low", "0x2") + expectedTrack("-2147483648", "High", "0x1"));
}

TEST_F(MetaTrackWriter, NameComesFromTheSlotNameOrTheTrackNameTaggedValue) {
  const std::string list = R"("TimelineMobAttributeList": [)" + taggedValue("_TRACK_NAME", "From list") + "," +
                           taggedValue("_COMMENT", "not a name") + "], ";
  const std::string commentOnly = R"("TimelineMobAttributeList": [)" + taggedValue("_COMMENT", "c") + "], ";
  // Slot 1 takes its name from _TRACK_NAME instead of its slot name. Slot 2 keeps its slot name
  // because its list holds only _COMMENT. Slot 3 has neither and is written with two quote
  // characters as its name. Slot 4's name comes out XML-escaped, and slot 5 has no number.
  WalkRun run = writeTracks(compositionOf(
      timelineSlot(1, R"("SlotName": "Slot", "PhysicalTrackNumber": 1, )" + list, sequenceOf("META")) + "," +
      timelineSlot(2, R"("SlotName": "Kept", "PhysicalTrackNumber": 2, )" + commentOnly, sequenceOf("META")) +
      "," + timelineSlot(3, R"("PhysicalTrackNumber": 3, )", sequenceOf("META")) + "," +
      metaTrack(4, 4, "Q&A <\\\"1\\\">") + "," + timelineSlot(5, R"("SlotName": "None", )", sequenceOf("META"))));
  EXPECT_EQ(run.status, 0);
  // A slot without "PhysicalTrackNumber" has the number 0.
  EXPECT_EQ(run.document, expectedTrack("0", "None", "0x5") + expectedTrack("1", "From list", "0x1") +
                              expectedTrack("2", "Kept", "0x2") + expectedTrack("3", "\"\"", "0x3") +
                              expectedTrack("4", "Q&amp;A &lt;&quot;1&quot;&gt;", "0x4"));
}

// The filter "dialog 1" accepts "Dialog 1" despite the case difference but not "Dialog 1 " with
// its trailing space, which is logged as skipped and not written.
TEST_F(MetaTrackWriter, TrackNameFilterSkipsTracksWhoseNameDiffers) {
  char dialog[] = "dialog 1";
  gCurrentContext.setpcTrack(dialog);
  startLog();
  WalkRun run = writeTracks(compositionOf(metaTrack(1, 1, "Dialog 1") + "," + metaTrack(2, 2, "Dialog 1 ")));
  EXPECT_EQ(finishLog(),
            "Dumping Meta Track : Dialog 1 ...\n"
            "Verifying Track Name...\n"
            "Dumping Meta Track : Dialog 1  ...\n"
            "Verifying Track Name...\n"
            "The Meta Track name \"Dialog 1 \" does not match with the user specified name. Continuing with the "
            "next Meta Track...\n");
  EXPECT_EQ(run.document, expectedTrack("1", "Dialog 1", "0x1"));
  EXPECT_TRUE(HasMetaTracks);
}

// With extract-all set, the track named Dialog is written although the filter names Other.
TEST_F(MetaTrackWriter, ExtractAllIgnoresTheTrackNameFilter) {
  char other[] = "Other";
  gCurrentContext.setpcTrack(other);
  gCurrentContext.setbExtractAll();
  WalkRun run = writeTracks(compositionOf(metaTrack(1, 1, "Dialog")));
  EXPECT_EQ(run.document, expectedTrack("1", "Dialog", "0x1"));
}

// When every track is filtered out, the document is empty and HasMetaTracks is false.
TEST_F(MetaTrackWriter, CompositionWithoutWrittenTracksClearsHasMetaTracks) {
  char other[] = "Other";
  gCurrentContext.setpcTrack(other);
  EXPECT_EQ(writeTracks(compositionOf(metaTrack(1, 1, "Dialog"))).document, "");
  EXPECT_FALSE(HasMetaTracks);
}

// HasMetaTracks follows the last composition walked: the second one, holding only a Picture slot,
// writes no META_Track and clears the flag the first one set.
TEST_F(MetaTrackWriter, SecondCompositionWithoutTracksClearsHasMetaTracksAfterTheFirstWrote) {
  WalkRun run = writeTracks(compositionOf(metaTrack(1, 1, "First")) + "," +
                            compositionOf(timelineSlot(1, "", sequenceOf("Picture"))));
  EXPECT_EQ(run.document, expectedTrack("1", "First", "0x1"));
  EXPECT_FALSE(HasMetaTracks);
}

// Only slot 3 is expected: slot 2's marker has no type, slot 4 comes after slot 3 on the same
// track, and slot 5 is on track 2, which has no META_Track.
TEST_F(MetaTrackWriter, FirstEventSlotOfTheTrackWithASelectedLocatorIsWritten) {
  WalkRun run = writeTracks(compositionOf(metaTrack(1, 1, "T") + "," + eventTrack(2, 1, "") + "," +
                                          eventTrack(3, 1, "Music") + "," + eventTrack(4, 1, "Music") + "," +
                                          eventTrack(5, 2, "Music")));
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(eventSlotIds(run.document), std::vector<std::string>{"0x3"});
}

// With Music as the type filter and the Speech slot first on track 1, the track is written with no
// event slot even though slot 3 carries Music, and the log reports both the clip check and the
// locator check finding nothing.
TEST_F(MetaTrackWriter, TypeFilterReportLogsAndWithholdsLocatorsAfterAFailingEventSlot) {
  char music[] = "Music";
  gCurrentContext.setEnhancementExtraction(music, nullptr);
  startLog();
  WalkRun run = writeTracks(compositionOf(metaTrack(1, 1, "T") + "," + eventTrack(2, 1, "Speech") + "," +
                                          eventTrack(3, 1, "Music")));
  const std::string log = finishLog();
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.document, expectedTrack("1", "T", "0x1"));
  EXPECT_NE(log.find("Verifying enhancement clips on Meta Track \"T\"...\n"
                     "The Meta Track \"T\" does not have any enhancement clips that satisfy the filter criteria !\n"
                     "Looking for Enhancement Locators on the Track...\n"),
            std::string::npos)
      << log;
  EXPECT_NE(log.find("Verifying enhancement locators on Meta Track \"T\"...\n"
                     "The Meta Track \"T\" does not have any enhancement Locators that satisfy the filter "
                     "criteria !\n"),
            std::string::npos)
      << log;
}

// With no event slots at all, the track is still written and the log says there are no locators on
// it.
TEST_F(MetaTrackWriter, TypeFilterWithoutEventSlotsSaysSo) {
  char music[] = "Music";
  gCurrentContext.setEnhancementExtraction(music, nullptr);
  startLog();
  WalkRun run = writeTracks(compositionOf(metaTrack(1, 1, "T")));
  const std::string log = finishLog();
  EXPECT_EQ(run.document, expectedTrack("1", "T", "0x1"));
  EXPECT_NE(log.find("There are no Enhancement Locators on the Track...\n"), std::string::npos) << log;
}

}  // namespace
