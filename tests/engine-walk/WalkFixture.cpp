/*
 * Builds the aafcompose JSON for the walk tests by nesting strings: components inside a sequence,
 * a segment inside a timeline slot, slots inside a composition mob, mobs inside a file. runWalk
 * sets InCollectingPass, captures what walkMobs writes together with its status, then clears the
 * flag so that later walks are writing walks.
 */
#include "WalkFixture.h"

#include "DocumentCapture.h"
#include "ExtractionState.h"
#include "ObjectWalk.h"

std::string sequenceOf(const std::string& dataDefinition, const std::string& components) {
  return R"({"class": "Sequence", "DataDefinition": ")" + dataDefinition + R"(", "Components": [)" + components +
         "]}";
}

std::string timelineSlot(int slotId, const std::string& extra, const std::string& segment,
                         const std::string& editRate) {
  // extra sits directly before "EditRate" with no separator of its own; metaTrack(1, 1, "T")
  // passes `"SlotName": "T", "PhysicalTrackNumber": 1, `.
  return R"({"class": "TimelineMobSlot", "SlotID": )" + std::to_string(slotId) + ", " + extra +
         R"("EditRate": ")" + editRate + R"(", "Origin": 0, "Segment": )" + segment + "}";
}

std::string metaTrack(int slotId, long long trackNumber, const std::string& name) {
  return timelineSlot(slotId,
                      R"("SlotName": ")" + name + R"(", "PhysicalTrackNumber": )" + std::to_string(trackNumber) + ", ",
                      sequenceOf("META"));
}

std::string compositionOf(const std::string& slots, const std::string& extra) {
  return R"({"class": "CompositionMob", )" + extra + R"("Slots": [)" + slots + "]}";
}

std::string fileOf(const std::string& mobs) { return R"({"Mobs": [)" + mobs + "]}"; }

WalkRun runWalk(const ComposedAaf& file, bool collectingPass) {
  InCollectingPass = collectingPass;
  WalkRun run{"", 0};
  run.document = captureDocument(
      [&](FILE* out) { run.status = walkMobs(file.headerPointer(), file.dictionary(), out); });
  // Cleared whatever status walkMobs returned.
  InCollectingPass = false;
  return run;
}
