/*
 * Builds the JSON text of aafcompose descriptions by string concatenation: each function returns
 * one object whose "class" key names its AAF class. Names and other text go through jsonText,
 * arrays through jsonList and numbers through number, so the returned strings nest directly as
 * slots, segments, components or attribute lists of one another.
 */
#include "Compositions.h"

#include "DescriptionPieces.h"

namespace {

std::string number(long long value) { return std::to_string(value); }

}  // namespace

// An empty userComments or attributes leaves its key out, so the master mob has no such property.
std::string masterMobOf(const std::string& name, const std::string& userComments, const std::string& attributes) {
  std::string mob = "{\"class\": \"MasterMob\", \"Name\": " + jsonText(name);
  if (!userComments.empty()) mob += ", \"UserComments\": " + userComments;
  if (!attributes.empty()) mob += ", \"MobAttributeList\": " + attributes;
  return mob + "}";
}

std::string compositionOf(const std::string& name, const std::vector<std::string>& slots) {
  return "{\"class\": \"CompositionMob\", \"Name\": " + jsonText(name) + ", \"Slots\": " + jsonList(slots) + "}";
}

// The origin is always 0, so a track's positions count from the start of its segment.
std::string timelineSlot(int slotId, int trackNumber, const std::string& name, const std::string& editRate,
                         const std::string& segment) {
  return "{\"class\": \"TimelineMobSlot\", \"SlotID\": " + number(slotId) + ", \"SlotName\": " + jsonText(name) +
         ", \"PhysicalTrackNumber\": " + number(trackNumber) + ", \"EditRate\": " + jsonText(editRate) +
         ", \"Origin\": 0, \"Segment\": " + segment + "}";
}

// Every event slot gets an edit rate of 25/1, whatever the segment holds.
std::string eventSlot(int slotId, int trackNumber, const std::string& segment) {
  return "{\"class\": \"EventMobSlot\", \"SlotID\": " + number(slotId) +
         ", \"PhysicalTrackNumber\": " + number(trackNumber) + ", \"EditRate\": \"25/1\", \"Segment\": " + segment +
         "}";
}

// dataDefinition defaults to "META" in the header; passing "Picture" gives a track that is not a
// metadata track.
std::string sequenceOf(const std::vector<std::string>& components, const std::string& dataDefinition) {
  return "{\"class\": \"Sequence\", \"DataDefinition\": " + jsonText(dataDefinition) +
         ", \"Components\": " + jsonList(components) + "}";
}

// Every timecode segment has a length of 100, and its drop flag is written as the quoted text
// "True" or "False".
std::string timecodeOf(long long start, int fps, bool drop) {
  return "{\"class\": \"Timecode\", \"DataDefinition\": \"Timecode\", \"Length\": 100, \"Start\": " + number(start) +
         ", \"FPS\": " + number(fps) + ", \"Drop\": " + (drop ? "\"True\"" : "\"False\"") + "}";
}

std::string fillerOf(long long length) {
  return "{\"class\": \"Filler\", \"DataDefinition\": \"META\", \"Length\": " + number(length) + "}";
}

// SourceMobSlotID is 1 for any master mob number and 0 only when masterMob is 0; clipOf(20, 0,
// ...) gives SourceID 0 and SourceMobSlotID 0.
std::string clipOf(long long length, int masterMob, const std::string& attributes, bool withStartTime) {
  std::string clip = "{\"class\": \"SourceClip\", \"DataDefinition\": \"META\", \"Length\": " + number(length) +
                     ", \"SourceID\": " + number(masterMob) + ", \"SourceMobSlotID\": " + (masterMob ? "1" : "0");
  if (withStartTime) clip += ", \"StartTime\": 0";
  if (!attributes.empty()) clip += ", \"ComponentAttributeList\": " + attributes;
  return clip + "}";
}

// The listName becomes a key as it stands, and attributes is inserted raw, so it must already be
// JSON text such as the output of metaAttributes.
std::string markerOf(const std::string& className, long long position, const std::string& listName,
                     const std::string& attributes) {
  return "{\"class\": " + jsonText(className) + ", \"DataDefinition\": \"META\", \"Position\": " + number(position) +
         ", " + jsonText(listName) + ": " + attributes + "}";
}

// The "_META" tagged value always comes first: metaAttributes({a}, {c}) gives a list holding the
// "_META" value with a nested, then c.
std::string metaAttributes(const std::vector<std::string>& nested, const std::vector<std::string>& outer) {
  std::vector<std::string> list = {metaTaggedValue(nested)};
  list.insert(list.end(), outer.begin(), outer.end());
  return jsonList(list);
}
