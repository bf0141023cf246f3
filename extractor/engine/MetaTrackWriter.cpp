// The META_Track elements of one composition: its metadata timeline slots,
// in the order of their track numbers, each with at most one event slot of
// the same number whose locators pass the filter.
#include "MetaTrackWriter.h"

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "CurrentContext.h"
#include "DocumentEscaping.h"
#include "DocumentOutput.h"
#include "EnhancementFilter.h"
#include "ExtractionState.h"
#include "PropertyAccess.h"
#include "PropertyRenderer.h"
#include "SlotTests.h"
#include "TavroAppLog.h"
#include "TrackNameReading.h"
#include "WideLiteral.h"

namespace {

struct TimelineTrack {
  IAAFSmartPointer<IAAFPropertyValue> slot;
  aafUInt32 number = 0;  // 0 when the slot has no "PhysicalTrackNumber"
  std::string name;
};

struct EventTrack {
  IAAFSmartPointer<IAAFPropertyValue> slot;
  aafUInt32 number = 0;
};

struct MetadataSlots {
  std::vector<TimelineTrack> timeline;
  std::vector<EventTrack> event;
};

bool settingIsSet(const char* setting) { return setting && *setting; }

// A log message whose format holds one "%s" for the track name, shown as
// readable text.
template <size_t N>
void logWithTrackName(const char* category, const char16_t (&format)[N], const std::string& name) {
  const WideLiteral<N> wideFormat(format);
  gAppLog.logMessageW(category, wideFormat.units, wideFromAnsi(name.c_str()).c_str());
}

// Reads the track number and name of one metadata slot and appends it to
// its list. Reading renders in slot mode, which writes nothing.
void readMetadataSlot(IAAFSmartPointer<IAAFPropertyValue> element, IAAFObject* slot, const std::string& className,
                      IAAFDictionary* dictionary, int indent, FILE* file, MetadataSlots& slots) {
  const bool timeline = className == "TimelineMobSlot";
  aafUInt32 number = 0;
  std::string name;
  forEachPropertyOf(slot, [&](IAAFProperty* property, const std::string& propertyName) {
    if (propertyName == "PhysicalTrackNumber") {
      WalkMode = kWalkSlot;
      renderProperty(property, dictionary, indent + 1, file);
      number = static_cast<aafUInt32>(LastInteger);
    } else if (propertyName == "SlotName") {
      WalkMode = kWalkSlot;
      SlotNameSeen = true;
      renderProperty(property, dictionary, indent + 1, file);
      name = ansiFromWide(ValueBuffer.text());
    } else if (propertyName == "TimelineMobAttributeList") {
      WalkMode = kWalkSlot;
      SlotNameSeen = true;
      std::optional<WideText> trackName = readAttributeListTrackName(property, dictionary, indent + 1, file);
      if (trackName) name = ansiFromWide(trackName->c_str());
    }
    return true;
  });
  SlotNameSeen = false;
  if (timeline) {
    slots.timeline.push_back(TimelineTrack{std::move(element), number, std::move(name)});
  } else {
    slots.event.push_back(EventTrack{std::move(element), number});
  }
}

MetadataSlots collectMetadataSlots(const IAAFSmartPointer<IAAFPropertyValue>& array, IAAFDictionary* dictionary,
                                   aafUInt32 count, int indent, FILE* file) {
  IAAFSmartPointer<IAAFTypeDef> type;
  throwIfFailed(array->GetType(&type));
  auto slotArray = queryInterface<IAAFTypeDefVariableArray>(type, IID_IAAFTypeDefVariableArray);
  MetadataSlots slots;
  for (aafUInt32 i = 0; i < count; ++i) {
    WalkMode = kWalkSlot;
    IAAFSmartPointer<IAAFPropertyValue> element;
    throwIfFailed(slotArray->GetElementValue(array, i, &element));
    IAAFSmartPointer<IAAFObject> slot = referencedObjectOf(element);
    IsMetaSegment = false;
    if (!slotCarriesMetaData(slot, dictionary, indent, file)) continue;
    const std::string className = classNameOf(slot);
    if (className != "TimelineMobSlot" && className != "EventMobSlot") continue;
    readMetadataSlot(std::move(element), slot, className, dictionary, indent, file, slots);
  }
  return slots;
}

// Exchange sort on the track number taken as unsigned; not stable.
void sortByTrackNumber(std::vector<TimelineTrack>& tracks) {
  for (size_t p = 0; p < tracks.size(); ++p) {
    for (size_t q = p + 1; q < tracks.size(); ++q) {
      if (tracks[p].number <= tracks[q].number) continue;
      const TimelineTrack held = tracks[p];
      tracks[p] = tracks[q];
      tracks[q] = held;
    }
  }
}

// The track-name filter: true when the track is to be written.
bool passesTrackNameFilter(const TimelineTrack& track, IAAFDictionary* dictionary, int indent, FILE* file) {
  if (gCurrentContext.getbExtractAll() || !settingIsSet(gCurrentContext.getpcTrack())) return true;
  gAppLog.logMessage("verbose", "%s", "Verifying Track Name...");
  if (slotNameMatchesTrack(track.slot, dictionary, indent, file)) return true;
  logWithTrackName("log",
                   u"The Meta Track name \"%s\" does not match with the user specified name. Continuing with the "
                   u"next Meta Track...",
                   track.name);
  return false;
}

// The type-filter report: logs which of the track's slots hold enhancements
// that pass the filter. Returns whether locators may be written.
bool reportTypeFilter(const TimelineTrack& track, const std::vector<EventTrack>& events, IAAFDictionary* dictionary,
                      int indent, FILE* file) {
  if (gCurrentContext.getbExtractAll() || !settingIsSet(gCurrentContext.getpcEnhancementType())) return true;
  logWithTrackName("verbose", u"Verifying enhancement clips on Meta Track \"%s\"...", track.name);
  if (!trackHasMatchingClips(track.slot, dictionary, indent, file)) {
    logWithTrackName("log",
                     u"The Meta Track \"%s\" does not have any enhancement clips that satisfy the filter criteria !",
                     track.name);
    gAppLog.logMessage("verbose", "%s", "Looking for Enhancement Locators on the Track...");
  }
  if (events.empty()) {
    gAppLog.logMessage("verbose", "%s", "There are no Enhancement Locators on the Track...");
    return false;
  }
  bool locatorsAllowed = true;
  for (const EventTrack& event : events) {
    if (event.number != track.number) continue;
    logWithTrackName("verbose", u"Verifying enhancement locators on Meta Track \"%s\"...", track.name);
    if (!trackHasMatchingClips(event.slot, dictionary, indent, file)) {
      logWithTrackName(
          "log", u"The Meta Track \"%s\" does not have any enhancement Locators that satisfy the filter criteria !",
          track.name);
      locatorsAllowed = false;
    }
  }
  return locatorsAllowed;
}

// The first event slot of the track's number whose sequence holds a
// component that the filter selects, or null.
const EventTrack* chooseEventSlot(const TimelineTrack& track, const std::vector<EventTrack>& events,
                                  IAAFDictionary* dictionary, int indent, FILE* file) {
  for (const EventTrack& event : events) {
    if (event.number == track.number && trackHasMatchingClips(event.slot, dictionary, indent, file)) return &event;
  }
  return nullptr;
}

// The track's name, with the XML special characters escaped; two quotation
// marks when it is empty.
void writeTrackName(FILE* file, const std::string& name) {
  if (name.empty()) {
    printWide(file, "\"\"");
  } else {
    writeEscapedAnsi(file, name.c_str());
  }
}

// A slot rendered inside its element, in slot mode, one level below it.
void writeSlotElement(const char* element, const IAAFSmartPointer<IAAFPropertyValue>& slot,
                      IAAFDictionary* dictionary, int indent, FILE* file) {
  writeIndent(indent + 1, file);
  openElement(element, file);
  WalkMode = kWalkSlot;
  throwIfFailed(emitPropertyValue(slot, dictionary, true, indent + 2, file));
  writeIndent(indent + 1, file);
  closeElement(element, file);
}

void writeTrack(const TimelineTrack& track, bool locatorsAllowed, const std::vector<EventTrack>& events,
                IAAFDictionary* dictionary, int indent, FILE* file) {
  printWide(file, "\n");
  writeIndent(indent - 1, file);
  openElement("META_Track", file);
  RunningPosition = 0;
  writeIndent(indent + 1, file);
  openElement("physicaltracknumber", file);
  printWide(file, "%d", static_cast<int32_t>(track.number));
  closeElement("physicaltracknumber", file);
  writeIndent(indent + 1, file);
  openElement("physicaltrackname", file);
  writeTrackName(file, track.name);
  closeElement("physicaltrackname", file);
  writeSlotElement("timelinemobslot", track.slot, dictionary, indent, file);
  const EventTrack* event = locatorsAllowed ? chooseEventSlot(track, events, dictionary, indent, file) : nullptr;
  if (event) writeSlotElement("eventmobslot", event->slot, dictionary, indent, file);
  writeIndent(indent - 1, file);
  closeElement("META_Track", file);
}

}  // namespace

HRESULT writeMetaTracks(IAAFSmartPointer<IAAFPropertyValue> slots, IAAFDictionary* dictionary, aafUInt32 count,
                        int indent, FILE* file) {
  try {
    MetadataSlots metadata = collectMetadataSlots(slots, dictionary, count, indent, file);
    IsMetaSegment = true;
    sortByTrackNumber(metadata.timeline);
    int tracksWritten = 0;
    for (const TimelineTrack& track : metadata.timeline) {
      gAppLog.logMessage("verbose", "Dumping Meta Track : %s ...", track.name.c_str());
      if (!passesTrackNameFilter(track, dictionary, indent, file)) continue;
      const bool locatorsAllowed = reportTypeFilter(track, metadata.event, dictionary, indent, file);
      writeTrack(track, locatorsAllowed, metadata.event, dictionary, indent, file);
      ++tracksWritten;
    }
    if (tracksWritten == 0) HasMetaTracks = false;
    return 0;
  } catch (HRESULT status) {
    return status;
  }
}
