// Track names that a timeline slot's "_TRACK_NAME" tagged value gives,
// through whole extractions: a value that the renderer writes into the
// document at once (an AUID, a record, a character) names nothing and
// leaves no trace in the document; text and integers name the track.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ComposedAaf.h"
#include "Compositions.h"
#include "DescriptionPieces.h"
#include "ExtractionCase.h"

namespace {

struct NamedSlot {
  std::string slotName;                      // no "SlotName" when empty
  std::vector<std::string> trackNameValues;  // the JSON values of its "_TRACK_NAME" tagged values
  std::string expectedName;
};

const char kAuidValue[] = R"({"type": "AUID", "value": "5a1d0001-0002-0003-0405-060708090a0b"})";

const std::vector<NamedSlot> kSlots = {
    {"Slot one", {kAuidValue}, "Slot one"},
    {"Slot two", {"7"}, "0x7"},
    {"Slot three", {R"("Text three")"}, "Text three"},
    {"Slot four", {R"({"type": "Rational", "value": "30000/1001"})"}, "Slot four"},
    {"Slot five", {R"({"type": "TimeStamp", "value": "2024-05-06T07:08:09.00"})"}, "Slot five"},
    {"Slot six", {R"({"type": "aafCharacter", "value": "x"})"}, "Slot six"},
    {"", {kAuidValue}, "\"\""},
    // As if the AUID-valued one were absent: the one before it names.
    {"Slot eight", {R"("Earlier")", kAuidValue}, "Earlier"},
};

// A metadata timeline slot whose track number is its slot identifier.
std::string slotWithTrackNames(int number, const NamedSlot& slot) {
  std::vector<std::string> list;
  for (const std::string& value : slot.trackNameValues) {
    list.push_back("{\"Name\": \"_TRACK_NAME\", \"Value\": " + value + "}");
  }
  const std::string id = std::to_string(number);
  return "{\"class\": \"TimelineMobSlot\", \"SlotID\": " + id +
         (slot.slotName.empty() ? "" : ", \"SlotName\": " + jsonText(slot.slotName)) +
         ", \"PhysicalTrackNumber\": " + id + ", \"EditRate\": \"25/1\", \"Origin\": 0, \"Segment\": " +
         sequenceOf({}) + ", \"TimelineMobAttributeList\": " + jsonList(list) + "}";
}

std::string description() {
  std::vector<std::string> slots;
  for (size_t i = 0; i < kSlots.size(); ++i) slots.push_back(slotWithTrackNames(static_cast<int>(i) + 1, kSlots[i]));
  return descriptionOf({compositionOf("Named tracks", slots)});
}

std::vector<std::string> trackNames(const std::string& document) {
  std::vector<std::string> names;
  const std::string open = "<physicaltrackname>";
  for (size_t at = document.find(open); at != std::string::npos; at = document.find(open, at + 1)) {
    const size_t start = at + open.size();
    names.push_back(document.substr(start, document.find("</physicaltrackname>", start) - start));
  }
  return names;
}

}  // namespace

TEST(TrackNames, ValuesWrittenAtOnceNameNothingAndStayOutOfTheDocument) {
  ExtractionFolder run;
  ComposedAaf aaf(run.folder(), "named-tracks", description());
  ASSERT_OPENED(aaf);

  ExtractionOutcome all = run.extract(aaf.path());
  std::vector<std::string> expected;
  for (const NamedSlot& slot : kSlots) expected.push_back(slot.expectedName);
  EXPECT_TRUE(all.result);
  EXPECT_EQ(trackNames(all.document), expected);
  EXPECT_TRUE(all.completed);
  EXPECT_EQ(all.validityErrors, "");
  EXPECT_EQ(all.document.find("0x5a1d0001"), std::string::npos) << all.document;
  EXPECT_EQ(all.document.find("30000/1001"), std::string::npos) << all.document;

  // The track-name filter reads every slot's name again.
  ExtractionSettings firstOnly;
  firstOnly.extractAll = false;
  firstOnly.track = "Slot one";
  ExtractionOutcome filtered = run.extract(aaf.path(), firstOnly);
  EXPECT_EQ(trackNames(filtered.document), std::vector<std::string>{"Slot one"});
  EXPECT_NE(filtered.document.find("<physicaltracknumber>1</physicaltracknumber>"), std::string::npos);
  EXPECT_TRUE(filtered.completed);
  EXPECT_EQ(filtered.validityErrors, "");
  EXPECT_EQ(filtered.document.find("0x5a1d0001"), std::string::npos) << filtered.document;
}
