// The tests that decide which mobs are walked and which slots are metadata
// tracks, each reading an AAF object's properties by name and rendering the
// ones it needs. They catch nothing: failures are thrown to the caller.
#pragma once

#include <cstdio>

#include "AAF.h"
#include "AAFSmartPointer.h"

// True when the composition mob has no "AppCode" or an "AppCode" of 0.
// properties: a fresh enumeration of the mob's properties.
bool compositionMobSelected(IAAFSmartPointer<IEnumAAFProperties> properties, IAAFDictionary* dictionary, int indent,
                            FILE* file);

// Sets IsMetaSegment from the name of the segment's "DataDefinition" ("META"
// or "Descriptive Metadata", any case) and WalkMode to slot. Returns 0.
HRESULT classifySegmentDataDef(IAAFSmartPointer<IAAFObject> segment, IAAFDictionary* dictionary, int indent,
                               FILE* file);

// True when the slot's segment is a sequence or filler of descriptive
// metadata; IsMetaSegment holds the answer afterwards.
bool slotCarriesMetaData(IAAFSmartPointer<IAAFObject> slot, IAAFDictionary* dictionary, int indent, FILE* file);

// The "Components" of the segment that segmentValue refers to, empty when it
// has none; WalkMode is sequence when found, filler otherwise.
IAAFSmartPointer<IAAFPropertyValue> getSequenceComponents(IAAFSmartPointer<IAAFPropertyValue> segmentValue);

// True when the name of the slot that slotValue refers to ("SlotName", or the
// "_TRACK_NAME" of its "TimelineMobAttributeList") equals the requested track
// name, ignoring case.
bool slotNameMatchesTrack(IAAFSmartPointer<IAAFPropertyValue> slotValue, IAAFDictionary* dictionary, int indent,
                          FILE* file);
