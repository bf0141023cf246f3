// The parts of walkObject: the working values of one call and the handling
// of a property in the slot, timecode and pulldown modes (the enhancement
// clip and locator modes: EnhancementElements.h).
#pragma once

#include <cstdio>
#include <optional>
#include <string>

#include "AAF.h"
#include "AAFSmartPointer.h"

// One walkObject call: the object and where its elements go.
struct WalkCall {
  const IAAFSmartPointer<IAAFObject>& object;
  IAAFDictionary* dictionary;
  int indent;
  FILE* file;
};

// The working values of the walk of one source clip or marker.
struct EnhancementWalk {
  enum class Kind { None, Clip, Locator };
  // What the walk writes: an enhancementclip, an enhancementlocator, or
  // nothing (the object is no enhancement, or was not selected).
  Kind kind = Kind::None;
  // The element has been opened and not yet closed.
  bool elementOpen = false;
  // A clip: its number of properties, and how many have been met in the
  // enhancement clip mode.
  aafUInt32 propertyTotal = 0;
  aafUInt32 propertyOrdinal = 0;
  // The text form of its "SourceID"; absent until "SourceID" is read.
  std::optional<std::string> sourceIdText;
  // Its "ComponentAttributeList" when met before its "SourceID".
  IAAFSmartPointer<IAAFPropertyValue> heldAttributeList;
  bool attributesClosed = false;
  bool startTimeRead = false;
  bool lengthRead = false;
  aafInt64 length = 0;
  // A marker.
  bool attributesRead = false;
  bool positionRead = false;
  aafInt64 position = 0;
};

// The working values of one walkObject call.
struct ObjectWalkState {
  // The class name of a "TimelineMobSlot" or "EventMobSlot"; empty otherwise.
  std::string slotKind;
  // "Start", "FPS" and "Drop" of a Timecode, and how many have been read.
  aafInt32 timecodeStart = 0;
  aafInt32 timecodeFps = 0;
  aafInt32 timecodeDrop = 0;
  int timecodeValuesRead = 0;
  // What a Pulldown's walk has read, and whether its entry is committed.
  bool pulldownKindRead = false;
  bool pulldownDirectionRead = false;
  bool phaseFrameRead = false;
  bool pulldownCommitted = false;
  EnhancementWalk enhancement;
};

// Whether the walk goes on with the next property or ends here (leaving
// WalkMode as it is).
enum class WalkStep { Continue, End };

WalkStep handleSlotProperty(const WalkCall& call, ObjectWalkState& state, IAAFProperty* property,
                            const std::string& name);
WalkStep handleTimecodeProperty(const WalkCall& call, ObjectWalkState& state, IAAFProperty* property,
                                const std::string& name);
WalkStep handlePulldownProperty(const WalkCall& call, ObjectWalkState& state, IAAFProperty* property,
                                const std::string& name);
