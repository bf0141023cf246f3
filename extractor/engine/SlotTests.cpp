// The tests that decide what the walk enters and which slots are metadata
// tracks. Each reads an object's properties by name and learns a value by
// rendering it and reading ValueBuffer or LastInteger.
#include "SlotTests.h"

#include "CurrentContext.h"
#include "ExtractionState.h"
#include "PropertyAccess.h"
#include "PropertyRenderer.h"
#include "TrackNameReading.h"

namespace {

// The data definitions of descriptive metadata, compared ignoring case.
bool isMetadataDefinitionName(const unsigned short* name) {
  // Each name is compared with the two ANSI names ignoring case, so "meta" also matches.
  return wideAnsiCompareNoCase(name, "META") == 0 || wideAnsiCompareNoCase(name, "Descriptive Metadata") == 0;
}

// A null track name becomes an empty string, so the comparisons always receive a string.
const char* requestedTrackName() {
  const char* track = gCurrentContext.getpcTrack();
  return track ? track : "";
}

}  // namespace

// Each "AppCode" is rendered so that LastInteger holds its value; for example, an AppCode of 2
// leaves the mob unselected. The enumeration always runs to the end, so any AppCode of 0 selects
// the mob. A mob without an AppCode is selected.
bool compositionMobSelected(IAAFSmartPointer<IEnumAAFProperties> properties, IAAFDictionary* dictionary, int indent,
                            FILE* file) {
  bool found = false;
  bool selected = false;
  forEachProperty(properties.get(), [&](IAAFProperty* property, const std::string& name) {
    if (name == "AppCode") {
      found = true;
      renderProperty(property, dictionary, indent + 1, file);
      if (LastInteger == 0) selected = true;
    }
    return true;
  });
  return found ? selected : true;
}

// IsMetaSegment is reset first, so a slot with no "Segment" gives false. ClassifyingSlotSegment is
// cleared before the status is thrown, so a failed rendering does not leave the flag set.
bool slotCarriesMetaData(IAAFSmartPointer<IAAFObject> slot, IAAFDictionary* dictionary, int indent, FILE* file) {
  IsMetaSegment = false;
  forEachPropertyOf(slot.get(), [&](IAAFProperty* property, const std::string& name) {
    if (name == "Segment") {
      ClassifyingSlotSegment = true;
      HRESULT status = emitPropertyValue(propertyValueOf(property), dictionary, true, indent + 1, file);
      ClassifyingSlotSegment = false;
      throwIfFailed(status);
    }
    return true;
  });
  return IsMetaSegment;
}

// Stops at the first property named "DataDefinition" in any case. When there is none,
// IsMetaSegment and WalkMode keep their earlier values. The return value is 0 either way.
HRESULT classifySegmentDataDef(IAAFSmartPointer<IAAFObject> segment, IAAFDictionary* dictionary, int indent,
                               FILE* file) {
  forEachPropertyOf(segment.get(), [&](IAAFProperty* property, const std::string& name) {
    if (ansiCompareNoCase(name.c_str(), "DataDefinition") != 0) return true;
    renderProperty(property, dictionary, indent + 1, file);
    IsMetaSegment = isMetadataDefinitionName(ValueBuffer.text());
    WalkMode = kWalkSlot;
    return false;
  });
  return 0;
}

// The segment's type is read only so that a failing GetType throws. WalkMode becomes filler before
// the search and switches to sequence only when "Components" is found.
IAAFSmartPointer<IAAFPropertyValue> getSequenceComponents(IAAFSmartPointer<IAAFPropertyValue> segmentValue) {
  IAAFSmartPointer<IAAFTypeDef> type;
  throwIfFailed(segmentValue->GetType(&type));
  WalkMode = kWalkFiller;
  auto segment = referencedObjectOf(segmentValue);
  IAAFSmartPointer<IAAFPropertyValue> components;
  forEachPropertyOf(segment.get(), [&](IAAFProperty* property, const std::string& name) {
    if (name == "Components") {
      throwIfFailed(property->GetValue(&components));
      WalkMode = kWalkSequence;
    }
    return true;
  });
  return components;
}

// WalkMode is set to slot even when GetType fails and the function returns false. SlotNameSeen is
// true only while a name property is being read. Either "SlotName" or the attribute list can set
// matched.
bool slotNameMatchesTrack(IAAFSmartPointer<IAAFPropertyValue> slotValue, IAAFDictionary* dictionary, int indent,
                          FILE* file) {
  IAAFSmartPointer<IAAFTypeDef> type;
  HRESULT status = slotValue->GetType(&type);
  WalkMode = kWalkSlot;
  if (status < 0 || !type) return false;
  auto slot = referencedObjectOf(slotValue);

  bool matched = false;
  forEachPropertyOf(slot.get(), [&](IAAFProperty* property, const std::string& name) {
    const bool slotName = name == "SlotName";
    const bool attributeList = ansiCompareNoCase(name.c_str(), "TimelineMobAttributeList") == 0;
    if (!slotName && !attributeList) return true;
    SlotNameSeen = true;
    if (slotName) {
      renderProperty(property, dictionary, indent + 1, file);
      if (wideAnsiCompareNoCase(ValueBuffer.text(), requestedTrackName()) == 0) matched = true;
    } else {
      // Only the list's "_TRACK_NAME" names the track; a list without one
      // matches nothing.
      std::optional<WideText> trackName = readAttributeListTrackName(property, dictionary, indent + 1, file);
      if (trackName && wideAnsiCompareNoCase(trackName->c_str(), requestedTrackName()) == 0) matched = true;
    }
    SlotNameSeen = false;
    return true;
  });
  return matched;
}
