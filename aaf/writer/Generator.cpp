/*
 * Builds synthetic descriptions for composeFile from a comma-separated list of counts.
 * parseGenerateSettings fills GenerateSettings from text such as tracks=2,clips=3.
 * generateDescription checks the counts, then lays out the master mobs first and one composition
 * mob after them. The composition mob's timeline slots hold alternating fillers and clips, and its
 * event slots hold comment markers. Clips point to master mobs by position, relying on the
 * numbered MobIDs the writer gives mobs that have none.
 */
#include "Generator.h"

#include <algorithm>
#include <string>
#include <vector>

#include "ComposeError.h"
#include "Utf.h"

namespace aafwriter {

namespace {

// Each clip lasts 25 edit units and is preceded by a 5-unit Filler, so each clip adds 30 to its
// track's length.
constexpr std::int64_t kClipLength = 25;
constexpr std::int64_t kGapLength = 5;
// Markers on one track sit 30 units apart, starting at 0.
constexpr std::int64_t kMarkerSpacing = 30;
constexpr std::int64_t kTimecodeStart = 90000;  // 1:00:00:00 at 25 fps
// Beyond this a count is a typo, not a benchmark.
constexpr std::int64_t kLargestCount = 10'000'000;

JsonValue text(const std::string& s) { return JsonValue(utf16FromUtf8(s)); }
JsonValue number(std::int64_t n) { return JsonValue(n); }

// A tagged value made of a Name and a Value, both strings.
JsonValue tagged(const std::string& name, const std::string& value) {
  JsonValue v = JsonValue::object();
  v.set(u"Name", text(name));
  v.set(u"Value", text(value));
  return v;
}

// A "_META" tagged value holding the given attributes.
JsonValue metaAttributes(std::initializer_list<std::pair<std::string, std::string>> attributes) {
  JsonValue list = JsonValue::array();
  // Each attribute name gets the _META_ prefix, so ID becomes _META_ID; the enclosing _META value
  // has an empty Value.
  for (const auto& [name, value] : attributes) list.push(tagged("_META_" + name, value));
  JsonValue meta = tagged("_META", "");
  meta.set(u"TaggedValueAttributeList", std::move(list));
  return meta;
}

// Every timeline slot runs at 25/1 with origin 0, and the given segment is moved in.
JsonValue timelineSlot(std::int64_t slotId, const std::string& name, std::int64_t track, JsonValue segment) {
  JsonValue slot = JsonValue::object();
  slot.set(u"class", text("TimelineMobSlot"));
  slot.set(u"SlotID", number(slotId));
  slot.set(u"SlotName", text(name));
  slot.set(u"PhysicalTrackNumber", number(track));
  slot.set(u"EditRate", text("25/1"));
  slot.set(u"Origin", number(0));
  slot.set(u"Segment", std::move(segment));
  return slot;
}

// A negative length omits Length, which the markers and the event slots' sequences rely on. The
// data definition name META is not in the well-known table, so resolving it adds a definition
// under the AUID derived from that name.
JsonValue component(const char* cls, std::int64_t length) {
  JsonValue c = JsonValue::object();
  c.set(u"class", text(cls));
  c.set(u"DataDefinition", text("META"));
  if (length >= 0) c.set(u"Length", number(length));
  return c;
}

// Each master mob has one timeline slot, SlotID 1, holding a 100-unit SourceClip, plus two user
// comments and _META attributes numbered by n.
JsonValue masterMob(std::int64_t n) {
  const std::string id = std::to_string(n);
  JsonValue clip = component("SourceClip", 100);
  clip.set(u"SourceID", number(0));
  clip.set(u"SourceMobSlotID", number(0));
  clip.set(u"StartTime", number(0));
  JsonValue slots = JsonValue::array();
  slots.push(timelineSlot(1, "", 1, std::move(clip)));

  JsonValue comments = JsonValue::array();
  comments.push(tagged("Note", "Master mob " + id));
  comments.push(tagged("Reviewer", "Generator"));
  JsonValue attributes = JsonValue::array();
  attributes.push(metaAttributes({{"ID", "MM-" + id}, {"META Name", "Master " + id}, {"META Type", "Graphic"}}));

  JsonValue mob = JsonValue::object();
  mob.set(u"class", text("MasterMob"));
  mob.set(u"Name", text("Master " + id));
  mob.set(u"Slots", std::move(slots));
  mob.set(u"UserComments", std::move(comments));
  mob.set(u"MobAttributeList", std::move(attributes));
  return mob;
}

// SourceID is the position number of master mob masterMob, and SourceMobSlotID 1 is the only slot
// each master mob has.
JsonValue clip(std::int64_t n, std::int64_t masterMob) {
  const std::string id = std::to_string(n);
  JsonValue c = component("SourceClip", kClipLength);
  c.set(u"SourceID", number(masterMob));
  c.set(u"SourceMobSlotID", number(1));
  c.set(u"StartTime", number(0));
  JsonValue attributes = JsonValue::array();
  attributes.push(metaAttributes({{"ID", "CLIP-" + id},
                                  {"META Name", "Clip " + id},
                                  {"META Type", "Graphic"},
                                  {"META Sub-type", "Lower Third"},
                                  {"MIME Type", "image/png"},
                                  {"File Location", "file:///clips/clip_" + id + ".png"}}));
  attributes.push(tagged("_COMMENT", "Generated clip " + id));
  c.set(u"ComponentAttributeList", std::move(attributes));
  return c;
}

// position is counted in edit units at the event slot's 25/1 rate.
JsonValue marker(std::int64_t n, std::int64_t position) {
  const std::string id = std::to_string(n);
  JsonValue m = component("CommentMarker", -1);
  m.set(u"Position", number(position));
  m.set(u"Comment", text("Marker " + id));
  JsonValue attributes = JsonValue::array();
  attributes.push(metaAttributes({{"ID", "LOC-" + id}, {"META Name", "Marker " + id}, {"META Type", "Link"}}));
  m.set(u"CommentMarkerAttributeList", std::move(attributes));
  return m;
}

JsonValue sequence(JsonValue components, std::int64_t length) {
  JsonValue s = component("Sequence", length);
  s.set(u"Components", std::move(components));
  return s;
}

}  // namespace

// Items are name=value pairs separated by commas. A trailing comma simply ends the loop, but an
// empty item in the middle becomes an unknown setting with an empty name. Settings not given keep
// GenerateSettings' defaults, and a repeated setting takes its last value.
GenerateSettings parseGenerateSettings(std::string_view text) {
  GenerateSettings settings;
  while (!text.empty()) {
    const std::size_t comma = text.find(',');
    const std::string_view item = text.substr(0, comma);
    text = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
    const std::size_t equals = item.find('=');
    const std::string name(item.substr(0, equals));
    const std::string value(equals == std::string_view::npos ? "" : item.substr(equals + 1));
    std::int64_t* field = name == "tracks"       ? &settings.tracks
                          : name == "clips"      ? &settings.clips
                          : name == "mastermobs" ? &settings.masterMobs
                          : name == "markers"    ? &settings.markers
                                                 : nullptr;
    if (!field) throw ComposeError("unknown generator setting \"" + name + "\" (tracks, clips, mastermobs, markers)");
    // Allowing at most 8 digits keeps stoll well away from overflow; values above 10000000 pass
    // this check and are rejected by generateDescription.
    if (value.empty() || value.size() > 8 || value.find_first_not_of("0123456789") != std::string::npos)
      throw ComposeError("generator setting " + name + " needs a whole number");
    *field = std::stoll(value);
  }
  return settings;
}

JsonValue generateDescription(const GenerateSettings& settings) {
  // A negative master-mob count means one master mob per clip.
  const std::int64_t masterMobs = settings.masterMobs < 0 ? settings.clips : settings.masterMobs;
  for (std::int64_t count : {settings.tracks, settings.clips, masterMobs, settings.markers})
    if (count < 0 || count > kLargestCount) throw ComposeError("generator counts must be 0 to 10000000");
  // These checks keep the modulo operations below from dividing by zero, since clips and markers
  // are spread round-robin over the tracks and clips over the master mobs.
  if (settings.tracks < 1 && (settings.clips > 0 || settings.markers > 0))
    throw ComposeError("clips and markers need at least one track");
  if (masterMobs < 1 && settings.clips > 0) throw ComposeError("clips need at least one master mob");

  JsonValue mobs = JsonValue::array();
  for (std::int64_t n = 1; n <= masterMobs; ++n) mobs.push(masterMob(n));

  std::vector<JsonValue> trackComponents(settings.tracks, JsonValue::array());
  std::vector<std::int64_t> trackLengths(settings.tracks, 0);
  // Example with tracks=2, clips=3, mastermobs=2: the first track gets Filler, clip 1 (master 1),
  // Filler, clip 3 (master 1), for a length of 60. The second track gets Filler, clip 2 (master
  // 2), for a length of 30.
  for (std::int64_t n = 0; n < settings.clips; ++n) {
    const std::int64_t track = n % settings.tracks;
    trackComponents[track].push(component("Filler", kGapLength));
    trackComponents[track].push(clip(n + 1, n % masterMobs + 1));
    trackLengths[track] += kGapLength + kClipLength;
  }
  std::vector<JsonValue> markerComponents(settings.tracks, JsonValue::array());
  // Example with tracks=2, markers=5: markers 1, 3 and 5 land on the first track at 0, 30 and 60,
  // and markers 2 and 4 on the second at 0 and 30.
  for (std::int64_t n = 0; n < settings.markers; ++n)
    markerComponents[n % settings.tracks].push(marker(n + 1, (n / settings.tracks) * kMarkerSpacing));

  // The timecode segment spans the longest track, which is 0 when there are no clips.
  std::int64_t longest = 0;
  for (std::int64_t length : trackLengths) longest = std::max(longest, length);
  JsonValue timecode = JsonValue::object();
  timecode.set(u"class", text("Timecode"));
  timecode.set(u"DataDefinition", text("Timecode"));
  timecode.set(u"Length", number(longest));
  timecode.set(u"Start", number(kTimecodeStart));
  timecode.set(u"FPS", number(25));
  timecode.set(u"Drop", text("False"));

  // Slot IDs are 1 for timecode, 2 to tracks+1 for the tracks, then tracks+2 to 2*tracks+1 for the
  // marker slots, built in that order.
  JsonValue slots = JsonValue::array();
  slots.push(timelineSlot(1, "Timecode", 1, std::move(timecode)));
  for (std::int64_t t = 0; t < settings.tracks; ++t)
    slots.push(timelineSlot(2 + t, "Track " + std::to_string(t + 1), t + 1,
                            sequence(std::move(trackComponents[t]), trackLengths[t])));
  // Event slots appear only when there are markers, one per track even when a track received none.
  if (settings.markers > 0) {
    for (std::int64_t t = 0; t < settings.tracks; ++t) {
      JsonValue slot = JsonValue::object();
      slot.set(u"class", text("EventMobSlot"));
      slot.set(u"SlotID", number(2 + settings.tracks + t));
      slot.set(u"SlotName", text("Markers " + std::to_string(t + 1)));
      slot.set(u"PhysicalTrackNumber", number(t + 1));
      slot.set(u"EditRate", text("25/1"));
      slot.set(u"Segment", sequence(std::move(markerComponents[t]), -1));
      slots.push(std::move(slot));
    }
  }
  JsonValue composition = JsonValue::object();
  composition.set(u"class", text("CompositionMob"));
  composition.set(u"Name", text("Generated composition"));
  composition.set(u"Slots", std::move(slots));
  // The composition mob goes last, so clip SourceIDs 1 to masterMobs still name master mobs, and
  // the composition takes position masterMobs+1.
  mobs.push(std::move(composition));

  // Only Mobs is set, leaving Header, Identification and data definitions to the writer's
  // defaults.
  JsonValue description = JsonValue::object();
  description.set(u"Mobs", std::move(mobs));
  return description;
}

}  // namespace aafwriter
