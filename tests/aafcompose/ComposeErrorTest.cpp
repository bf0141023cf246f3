// Descriptions the writer must refuse, each with the message that says why
// and where; no file is left behind.
#include <gtest/gtest.h>

#include <fstream>

#include "Compose.h"
#include "ComposeError.h"
#include "TestFiles.h"

namespace aafwriter {
namespace {

// A timeline slot around a segment, for short descriptions.
std::string mobWith(const std::string& slotMembers) {
  // Wraps slot members in a one-mob composition, so errors in a case report paths starting at
  // Mobs[0].Slots[0].
  return R"({"Mobs": [{"class": "CompositionMob", "Slots": [{"class": "TimelineMobSlot", )" + slotMembers + "}]}]}";
}

// A valid Filler segment; cases that need a complete slot reuse it and spoil only one other
// member.
const char* kFiller = R"("Segment": {"class": "Filler", "DataDefinition": "META", "Length": 1})";

TEST(ComposeError, NamesTheFaultAndWhereItIs) {
  // A complete slot, to which one case adds an unknown member.
  const std::string slot = std::string(R"("SlotID": 1, "EditRate": "25/1", "Origin": 0, )") + kFiller;
  const struct {
    std::string description;
    const char* message;
  } cases[] = {
      {"[]", "the description must be a JSON object"},
      {R"({"Mob": []})", "unknown member Mob"},
      {R"({"DataDefinitions": []})", "Mobs must be a list"},
      {R"({"Mobs": [], "Header": {"Content": {}}})", "Header.Content is written from Mobs"},
      {R"({"Mobs": [{"class": "Mobb"}]})", "Mobs[0]: unknown class Mobb"},
      {R"({"Mobs": [{"class": "Mob"}]})", "Mobs[0]: class Mob is abstract"},
      {R"({"Mobs": [{"Name": "x"}]})", "Mobs[0]: class Mob is abstract"},
      {R"({"Mobs": [{"class": "Filler"}]})", "Mobs[0]: a Filler cannot stand where a Mob is expected"},
      {R"({"Mobs": [{"class": "MasterMob", "Colour": 1}]})", "Mobs[0]: class MasterMob has no property Colour"},
      {R"({"Mobs": [{"class": "MasterMob", "ObjClass": "Mob"}]})", "ObjClass is the class named"},
      {R"({"Mobs": [{"class": "MasterMob", "Name": 5}]})", "Mobs[0].Name: a value of type aafString must be a string"},
      {R"({"Mobs": [{"class": "MasterMob", "MobID": 1}, {"class": "MasterMob", "MobID": 1}]})",
       "Mobs: element 1 repeats the MobID of another"},
      {R"({"Mobs": [{"class": "SourceMob"}]})", "required property EssenceDescription of SourceMob is missing"},
      {mobWith(R"("SlotID": 1, "Origin": 0, )" + std::string(kFiller)),
       "Mobs[0].Slots[0]: required property EditRate of TimelineMobSlot is missing"},
      {mobWith(R"("SlotID": 1, "EditRate": "25/1", "Origin": 0, "Segment": {"class": "Filler", "Length": 1})"),
       "Mobs[0].Slots[0].Segment: required property DataDefinition of Filler is missing"},
      {mobWith(
           R"("SlotID": 1, "EditRate": "25/1", "Origin": 0, "Segment": {"class": "Filler", "DataDefinition": "11111111-2222-3333-4444-555555555555"})"),
       "Mobs[0].Slots[0].Segment.DataDefinition: no data definition 11111111-2222-3333-4444-555555555555"},
      {mobWith(slot + R"(, "Segment2": 1)"), "class TimelineMobSlot has no property Segment2"},
      {mobWith(R"("SlotID": 1, "EditRate": "25/1", "Origin": 0, "Segment": [])"),
       "Mobs[0].Slots[0].Segment: an object must be a JSON object"},
      {R"({"Mobs": [{"class": "MasterMob", "Slots": {}}]})", "Mobs[0].Slots: must be a list"},
      {R"({"Mobs": [], "Header": {"PrimaryMob": 7}})", "a mob weak reference names a mob that is not in Mobs"},
      {R"({"Mobs": [], "DataDefinitions": [{"Identification": "01030202-0100-0000-060e-2b3404010101"}]})",
       "each entry needs a Name"},
      {R"({"Mobs": [], "DataDefinitions": [{"Name": "A", "Identification": "x"}]})",
       "Identification of A is not an AUID"},
  };
  for (const auto& c : cases) {
    // Each case gets its own TempFile, so the check after the refusal sees whether composeFile
    // left a file at that path.
    TempFile file("refused.aaf");
    try {
      composeFile(parseJson(c.description), file.path());
      // Reaching this line means the description was accepted, which counts as a failure.
      ADD_FAILURE() << "accepted: " << c.description;
    } catch (const ComposeError& e) {
      // Matches by substring, so an expected text may be only part of the message, e.g. "each
      // entry needs a Name" without the path before it.
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.description << "\n gave " << e.what();
    }
    // A stream that cannot be opened shows that no file remains at the path after the refusal.
    EXPECT_FALSE(std::ifstream(file.path()).good()) << "a file was left behind for " << c.description;
  }
}

TEST(ComposeError, UnwritablePathIsReported) {
  // The parent folder does not exist, so creating the file itself must fail and be reported as a
  // ComposeError.
  EXPECT_THROW(composeFile(parseJson(R"({"Mobs": []})"), "/nonexistent-folder/x.aaf"), ComposeError);
}

}  // namespace
}  // namespace aafwriter
