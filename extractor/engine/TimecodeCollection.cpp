// The timecode tracks of the file, collected in the collecting pass from the
// Timecode segments of timeline slots, directly or under a Pulldown. The
// first complete Timecode also gives the start timecode.
#include "ExtractionState.h"
#include "PropertyAccess.h"
#include "TavroAppLog.h"
#include "TimecodeArithmetic.h"
#include "WalkSteps.h"

namespace {

constexpr HRESULT kTimecodeTableFull = AAF_STATUS(0x80120101u);

// Room for one more entry, or the log line and the failure.
void requireTimecodeRoom() {
  if (TimecodeCount < kTimecodeTableSize) return;
  gAppLog.logMessage("log", "%s", "Number of timecodes exceeded");
  throw kTimecodeTableFull;
}

bool collectingTimecodes() { return InCollectingPass && IsMetaSegment; }

// The three values of a Timecode are read: the start timecode (once per
// extraction) and the table entry, committed now or, under a Pulldown, by the
// Pulldown's walk, to which pulldown mode hands back.
void completeTimecode(const ObjectWalkState& state) {
  if (!StartTimecodeTaken) {
    throwIfFailed(frameOffsetToTimecode(state.timecodeStart, state.timecodeFps, state.timecodeDrop,
                                        StartTimecode.hours, StartTimecode.minutes, StartTimecode.seconds,
                                        StartTimecode.frames));
    StartTimecodeTaken = true;
  }
  requireTimecodeRoom();
  TimecodeEntry& entry = TimecodeTable[TimecodeCount];
  entry.isDropFrame = state.timecodeDrop > 0;
  entry.framesPerSecond = state.timecodeFps;
  entry.viaPulldown = ViaPulldown;
  entry.startFrame = state.timecodeStart;
  if (ViaPulldown) {
    WalkMode = kWalkPulldown;
    return;
  }
  entry.pulldownKind = -1;
  entry.pulldownDirection = -1;
  entry.phaseFrame = -1;
  ++TimecodeCount;
}

// The integer value of an enumeration property, not rendered.
aafInt32 enumerationValueOf(IAAFProperty* property) {
  IAAFSmartPointer<IAAFPropertyValue> value = propertyValueOf(property);
  IAAFSmartPointer<IAAFTypeDef> type;
  throwIfFailed(value->GetType(&type));
  auto enumeration = queryInterface<IAAFTypeDefEnum>(type, IID_IAAFTypeDefEnum);
  aafInt64 integer = 0;
  throwIfFailed(enumeration->GetIntegerValue(value, &integer));
  return static_cast<aafInt32>(static_cast<aafUInt32>(integer));
}

void storePulldownField(aafInt32 TimecodeEntry::*field, aafInt32 value) {
  requireTimecodeRoom();
  TimecodeTable[TimecodeCount].*field = value;
}

}  // namespace

WalkStep handleTimecodeProperty(const WalkCall& call, ObjectWalkState& state, IAAFProperty* property,
                                const std::string& name) {
  if (!collectingTimecodes()) return WalkStep::Continue;
  aafInt32* field = name == "Start" ? &state.timecodeStart
                    : name == "FPS" ? &state.timecodeFps
                    : name == "Drop" ? &state.timecodeDrop
                                     : nullptr;
  if (!field) return WalkStep::Continue;
  renderProperty(property, call.dictionary, call.indent + 1, call.file);
  *field = LastInteger;
  if (++state.timecodeValuesRead < 3) return WalkStep::Continue;
  completeTimecode(state);
  state.timecodeValuesRead = 0;
  return WalkStep::End;
}

WalkStep handlePulldownProperty(const WalkCall& call, ObjectWalkState& state, IAAFProperty* property,
                                const std::string& name) {
  if (!collectingTimecodes() || state.pulldownCommitted) return WalkStep::Continue;
  ViaPulldown = true;
  if (name == "InputSegment") {
    renderProperty(property, call.dictionary, call.indent + 1, call.file);
  } else if (name == "PulldownKind") {
    storePulldownField(&TimecodeEntry::pulldownKind, enumerationValueOf(property));
    state.pulldownKindRead = true;
  } else if (name == "PulldownDirection") {
    storePulldownField(&TimecodeEntry::pulldownDirection, enumerationValueOf(property));
    state.pulldownDirectionRead = true;
  } else if (name == "PhaseFrame") {
    renderProperty(property, call.dictionary, call.indent + 1, call.file);
    storePulldownField(&TimecodeEntry::phaseFrame, LastInteger);
    state.phaseFrameRead = true;
  }
  if (state.pulldownKindRead && state.pulldownDirectionRead && state.phaseFrameRead) {
    requireTimecodeRoom();
    ++TimecodeCount;
    ViaPulldown = false;
    state.pulldownCommitted = true;
  }
  return WalkStep::Continue;
}
