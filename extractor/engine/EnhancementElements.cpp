// The enhancement clip and locator elements. At level W (the walk's level)
// an element holds, in order: the enhancement element with the attribute
// lists (the renderer opens it and writes the lists while the element is
// open; the walk closes it), the position in frames, and the timecode
// families; the element's own tags stand at W - 2.
#include "EnhancementElements.h"

#include "DocumentOutput.h"
#include "EnhancementFilter.h"
#include "ExtractionState.h"
#include "MasterMobQueries.h"
#include "NarrowFormat.h"
#include "PropertyAccess.h"
#include "PropertyRenderer.h"
#include "TimeAttributeFamilies.h"

namespace {

using Kind = EnhancementWalk::Kind;

const char* elementName(Kind kind) { return kind == Kind::Clip ? "enhancementclip" : "enhancementlocator"; }

aafUInt32 countProperties(IAAFObject* object) {
  IAAFSmartPointer<IEnumAAFProperties> properties;
  throwIfFailed(object->GetProperties(&properties));
  aafUInt32 count = 0;
  IAAFSmartPointer<IAAFProperty> property;
  while (AAFRESULT_SUCCEEDED(properties->NextOne(&property))) ++count;
  return count;
}

// The 1-based position of the first master mob whose identifier is the
// clip's SourceID; 0 (which chooses no master mob) when there is none.
int32_t masterMobIndex(const EnhancementWalk& clip) {
  if (!clip.sourceIdText) return 0;
  const std::vector<int32_t>& positions = masterMobPositionsOf(*clip.sourceIdText);
  return positions.empty() ? 0 : positions.front();
}

void queryMasterMob(const WalkCall& call, const EnhancementWalk& clip, const char* keyword) {
  throwIfFailed(runMasterMobCommand(masterMobIndex(clip), keyword, call.indent + 1, call.file));
}

// The master mob's user comments join the attributes collected for the clip.
void collectUserComments(const WalkCall& call, const EnhancementWalk& clip) {
  queryMasterMob(call, clip, "DumpUserComments");
  AttributeListSeen = true;
}

// Closes the enhancement element, when one is open.
void closeEnhancementTag(const WalkCall& call) {
  if (!EnhancementTagOpen) return;
  writeIndent(call.indent, call.file);
  closeElement("enhancement", call.file);
  EnhancementTagOpen = false;
}

void closeAttributes(const WalkCall& call, EnhancementWalk& clip) {
  clip.attributesClosed = true;
  closeEnhancementTag(call);
}

// A frame value: "0x" and the low 32 bits in lower-case hexadecimal.
void writeFrameElement(const char* name, aafInt64 frames, const WalkCall& call) {
  writeIndent(call.indent, call.file);
  openElement(name, call.file);
  printWide(call.file, "%s", formatNarrow("0x%x", static_cast<unsigned>(static_cast<aafUInt32>(frames))).c_str());
  closeElement(name, call.file);
}

void closeEnhancementElement(const WalkCall& call, EnhancementWalk& walk) {
  writeIndent(call.indent - 2, call.file);
  closeElement(elementName(walk.kind), call.file);
  walk.elementOpen = false;
  EnhancementElementOpen = false;
}

// The clip's start and end along its track, its timecodes, and the end of
// its element; the next component starts where the clip ends.
void completeClip(const WalkCall& call, EnhancementWalk& clip) {
  const aafInt64 start = RunningPosition;
  const aafInt64 end = RunningPosition + clip.length;
  writeFrameElement("starttime_frames", start, call);
  writeFrameElement("endtime_frames", end, call);
  throwIfFailed(writeTimecodeAttributes(start, end, 0, "TimelineMobSlot", call.indent, call.file));
  closeEnhancementElement(call, clip);
  RunningPosition += clip.length;
}

void completeLocator(const WalkCall& call, EnhancementWalk& marker) {
  writeFrameElement("position_frames", marker.position, call);
  throwIfFailed(writeTimecodeAttributes(0, 0, marker.position, "EventMobSlot", call.indent, call.file));
  closeEnhancementElement(call, marker);
}

// "SourceID" has been rendered: its text names the clip's master mob. A
// held attribute list is rendered now, after the master mob's comments.
void takeSourceId(const WalkCall& call, EnhancementWalk& clip) {
  clip.sourceIdText = ansiFromWide(ValueBuffer.text());
  if (!clip.heldAttributeList) return;
  collectUserComments(call, clip);
  throwIfFailed(emitPropertyValue(clip.heldAttributeList, call.dictionary, true, call.indent + 1, call.file));
  clip.heldAttributeList.reset();
  if (!MasterMobFallbackUsed) closeAttributes(call, clip);
}

}  // namespace

bool enterEnhancement(const WalkCall& call, ObjectWalkState& state, const std::string& className) {
  // Nothing is written in the collecting pass, nor while a slot's segment is
  // rendered only to learn its data definition: no enhancement element
  // stands outside a META_Track.
  if (InCollectingPass || ClassifyingSlotSegment) {
    WalkMode = kWalkIdle;
    return false;
  }
  EnhancementWalk& walk = state.enhancement;
  const bool clip = className == "SourceClip";
  if (clip) walk.propertyTotal = countProperties(call.object);
  if (!enhancementMatchesFilter(call.object, call.dictionary, call.indent, call.file, false)) {
    // Whatever mode the filter left (mob, after a master-mob query), the
    // components after this one are walked as components.
    WalkMode = kWalkIdle;
    return false;
  }
  walk.kind = clip ? Kind::Clip : Kind::Locator;
  writeIndent(call.indent - 2, call.file);
  openElement(elementName(walk.kind), call.file);
  walk.elementOpen = true;
  EnhancementWritten = true;
  EnhancementElementOpen = true;
  EnhancementTagOpen = false;
  WalkMode = clip ? kWalkEnhancementClip : kWalkLocator;
  return true;
}

WalkStep handleEnhancementClipProperty(const WalkCall& call, ObjectWalkState& state, IAAFProperty* property,
                                       const std::string& name) {
  EnhancementWalk& clip = state.enhancement;
  ++clip.propertyOrdinal;
  const bool attributeList = name == "ComponentAttributeList";
  if (!attributeList && name != "Length" && name != "StartTime" && name != "SourceID") return WalkStep::Continue;
  if (attributeList && !clip.sourceIdText) {
    throwIfFailed(property->GetValue(&clip.heldAttributeList));
    return WalkStep::Continue;
  }
  if (attributeList) collectUserComments(call, clip);
  renderProperty(property, call.dictionary, call.indent + 1, call.file);

  if (name == "SourceID") {
    takeSourceId(call, clip);
  } else if (name == "StartTime") {
    clip.startTimeRead = true;
  } else if (name == "Length") {
    clip.lengthRead = true;
    clip.length = LastInteger;
  } else if (!MasterMobFallbackUsed) {
    // A clip that took its attributes from its master mob keeps the
    // enhancement element open for the master mob's attributes.
    closeAttributes(call, clip);
  }

  if (clip.propertyOrdinal == clip.propertyTotal && !clip.attributesClosed && clip.sourceIdText) {
    queryMasterMob(call, clip, "DumpMasterMobAttributes");
    closeAttributes(call, clip);
  }
  if (clip.elementOpen && clip.startTimeRead && clip.lengthRead && clip.attributesClosed) completeClip(call, clip);
  return WalkStep::Continue;
}

WalkStep handleLocatorProperty(const WalkCall& call, ObjectWalkState& state, IAAFProperty* property,
                               const std::string& name) {
  EnhancementWalk& marker = state.enhancement;
  const bool attributeList = name == "CommentMarkerAttributeList";
  if (!attributeList && name != "Position") return WalkStep::Continue;
  renderProperty(property, call.dictionary, call.indent + 1, call.file);
  if (attributeList) {
    marker.attributesRead = true;
    closeEnhancementTag(call);
  } else {
    marker.positionRead = true;
    marker.position = LastInteger;
  }
  if (marker.elementOpen && marker.attributesRead && marker.positionRead) completeLocator(call, marker);
  return WalkStep::Continue;
}

void completeOpenEnhancement(const WalkCall& call, ObjectWalkState& state) {
  EnhancementWalk& walk = state.enhancement;
  if (!walk.elementOpen) return;
  const int32_t endMode = WalkMode;
  if (walk.kind == Kind::Clip) {
    if (!walk.attributesClosed && walk.sourceIdText) queryMasterMob(call, walk, "DumpMasterMobAttributes");
    closeAttributes(call, walk);
    if (walk.startTimeRead && walk.lengthRead) {
      completeClip(call, walk);
    } else {
      closeEnhancementElement(call, walk);
    }
  } else {
    closeEnhancementTag(call);
    if (walk.positionRead) {
      completeLocator(call, walk);
    } else {
      closeEnhancementElement(call, walk);
    }
  }
  WalkMode = endMode;
}
