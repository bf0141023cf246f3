// The walk of the AAF object graph: every mob of the file, and each object
// below the selected compositions, acting in each mode on the few properties
// that matter to the extraction. The walk and the renderer call each other:
// rendering a property walks the objects it refers to one level deeper.
#include "ObjectWalk.h"

#include "EnhancementElements.h"
#include "ExtractionState.h"
#include "MasterMobQueries.h"
#include "PropertyAccess.h"
#include "SlotTests.h"
#include "WalkSteps.h"

namespace {

// Mob level: a composition mob is entered when compositionMobSelected
// accepts it; master mobs and every other mob are not. Returns whether the
// walk goes on.
bool enterMob(const WalkCall& call, const std::string& className) {
  if (className == "CompositionMob") {
    CurrentMobClass = "CompositionMob";
    IAAFSmartPointer<IEnumAAFProperties> properties;
    throwIfFailed(call.object->GetProperties(&properties));
    return compositionMobSelected(properties, call.dictionary, call.indent, call.file);
  }
  if (className == "MasterMob") CurrentMobClass = "MasterMob";
  return false;
}

// A sequence or filler is walked only while the segment carries descriptive
// metadata; otherwise it is only classified by its data definition.
bool enterSegment(const WalkCall& call, int32_t mode) {
  WalkMode = mode;
  if (IsMetaSegment) return true;
  throwIfFailed(classifySegmentDataDef(call.object, call.dictionary, call.indent, call.file));
  return false;
}

// The class dispatch. Returns whether the property loop follows.
bool dispatchClass(const WalkCall& call, ObjectWalkState& state, const std::string& className) {
  if (className == "StaticMobSlot" || className == "StaticSlot") return false;
  if (className == "TimelineMobSlot" || className == "EventMobSlot") {
    WalkMode = kWalkSlot;
    state.slotKind = className;
    return true;
  }
  if (className == "Sequence") return enterSegment(call, kWalkSequence);
  if (className == "Filler") return enterSegment(call, kWalkFiller);
  if (className == "SourceClip" || className == "CommentMarker" || className == "DescriptiveMarker") {
    return enterEnhancement(call, state, className);
  }
  if (className == "Pulldown") WalkMode = kWalkPulldown;
  if (className == "Timecode") WalkMode = kWalkTimecode;
  return true;
}

WalkStep handleProperty(const WalkCall& call, ObjectWalkState& state, IAAFProperty* property,
                        const std::string& name) {
  if (name == "PhysicalTrackNumber" || name == "EditRate" || name == "Origin") WalkMode = kWalkSlot;
  switch (WalkMode) {
    case kWalkMob:
      if (name != "Slots" && name != "Slot") return WalkStep::Continue;
      WalkMode = kWalkSlot;
      renderProperty(property, call.dictionary, call.indent + 1, call.file);
      return WalkStep::End;
    case kWalkSlot:
      return handleSlotProperty(call, state, property, name);
    case kWalkPulldown:
      return handlePulldownProperty(call, state, property, name);
    case kWalkTimecode:
      return handleTimecodeProperty(call, state, property, name);
    case kWalkSequence:
      // The components are walked at the sequence's own level; the
      // collecting pass never visits them.
      if (InCollectingPass) return WalkStep::End;
      if (name != "Components") return WalkStep::Continue;
      renderProperty(property, call.dictionary, call.indent - 1, call.file);
      return WalkStep::End;
    case kWalkFiller:
      if (name == "Length") {
        renderProperty(property, call.dictionary, call.indent + 1, call.file);
        RunningPosition += LastInteger;
      }
      return WalkStep::Continue;
    case kWalkEnhancementClip:
      return handleEnhancementClipProperty(call, state, property, name);
    case kWalkLocator:
      return handleLocatorProperty(call, state, property, name);
    case kWalkHeader:
      if (name != "GenerationAUID") return WalkStep::Continue;
      renderProperty(property, call.dictionary, call.indent + 1, call.file);
      return WalkStep::End;
    default:
      // Idle, tagged value, or no mode at all.
      return WalkStep::End;
  }
}

}  // namespace

HRESULT walkObject(IAAFSmartPointer<IAAFObject> object, IAAFDictionary* dictionary, int indent, FILE* file) {
  try {
    const WalkCall call{object, dictionary, indent, file};
    IAAFSmartPointer<IEnumAAFProperties> properties;
    throwIfFailed(object->GetProperties(&properties));
    const std::string className = classNameOf(object);

    if (WalkMode == kWalkMob) {
      if (!enterMob(call, className)) return 0;
    } else if (WalkMode != kWalkHeader) {
      WalkMode = kWalkIdle;
    }
    ObjectWalkState state;
    if (!dispatchClass(call, state, className)) return 0;

    const bool propertiesRanOut =
        forEachProperty(properties.get(), [&](IAAFProperty* property, const std::string& name) {
          return handleProperty(call, state, property, name) == WalkStep::Continue;
        });
    if (propertiesRanOut) WalkMode = kWalkIdle;
    completeOpenEnhancement(call, state);
    return 0;
  } catch (HRESULT status) {
    WalkMode = kWalkIdle;
    return status;
  }
}

HRESULT walkMobs(IAAFSmartPointer<IAAFHeader> header, IAAFDictionary* dictionary, FILE* file) {
  try {
    if (!MobIdListBuilt) {
      throwIfFailed(listMasterMobs(header, dictionary, 2, file));
      MobIdListBuilt = true;
    }
    forEachMob(header, [&](IAAFMob* mob) {
      auto mobObject = queryInterface<IAAFObject>(mob, IID_IAAFObject);
      WalkMode = kWalkMob;
      throwIfFailed(walkObject(mobObject, dictionary, 2, file));
    });
    return 0;
  } catch (HRESULT status) {
    return status;
  }
}
