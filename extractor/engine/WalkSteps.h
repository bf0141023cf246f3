// The parts of walkObject: the working values of one call and the handling
// of a property in the slot, timecode and pulldown modes.
#pragma once

#include <cstdio>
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
