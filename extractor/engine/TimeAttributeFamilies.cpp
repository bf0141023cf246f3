#include "TimeAttributeFamilies.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "ExtractionState.h"
#include "PulldownMapping.h"
#include "Status.h"
#include "TimecodeArithmetic.h"

namespace {

// Each family is written at most once per call. 30NPD and 30NP share one
// mark, and so do 60D and 60ND: of each pair only one member is written.
enum WrittenMark { kMark24, kMark25P, kMark25, kMark30NP, kMark30D, kMark30ND, kMark60, kMarkCount };

struct Family {
  const char* startName;
  const char* endName;
  const char* positionName;
  aafInt32 fps;
  bool dropFrame;
  WrittenMark mark;
};

const Family k24 = {"starttime_24", "endtime_24", "position_24", 24, false, kMark24};
const Family k25P = {"starttime_25P", "endtime_25P", "position_25P", 25, false, kMark25P};
const Family k25 = {"starttime_25", "endtime_25", "position_25", 25, false, kMark25};
const Family k30NPD = {"starttime_30NPD", "endtime_30NPD", "position_30NPD", 30, true, kMark30NP};
const Family k30D = {"starttime_30D", "endtime_30D", "position_30D", 30, true, kMark30D};
const Family k30NP = {"starttime_30NP", "endtime_30NP", "position_30NP", 30, false, kMark30NP};
const Family k30ND = {"starttime_30ND", "endtime_30ND", "position_30ND", 30, false, kMark30ND};
const Family k60D = {"starttime_60D", "endtime_60D", "position_60D", 60, true, kMark60};
const Family k60ND = {"starttime_60ND", "endtime_60ND", "position_60ND", 60, false, kMark60};

// The family a timecode track provides when it stands beside other tracks,
// if any. Rates are compared as whole 64-bit values.
const Family* familyOf(const TimecodeEntry& entry) {
  const bool viaOneToOneNTSC = entry.viaPulldown && entry.pulldownKind == kAAFOneToOneNTSC;
  switch (entry.framesPerSecond) {
    case 24:
      return !entry.viaPulldown && !entry.isDropFrame ? &k24 : nullptr;
    case 25:
      if (entry.isDropFrame) return nullptr;
      return entry.viaPulldown ? &k25P : &k25;
    case 30:
      if (entry.isDropFrame) return viaOneToOneNTSC ? &k30NPD : &k30D;
      return viaOneToOneNTSC ? &k30NP : &k30ND;
    case 60:
      return entry.isDropFrame ? &k60D : &k60ND;
    default:
      return nullptr;
  }
}

// A lone timecode track provides only the 25, 30D and 30ND families, and
// none at all under a pulldown.
const Family* familyOfLoneTrack(const TimecodeEntry& entry) {
  if (entry.viaPulldown) return nullptr;
  const Family* family = familyOf(entry);
  return family == &k25 || family == &k30D || family == &k30ND ? family : nullptr;
}

// The offset x counted in the track's frames from its start timecode. Under
// a pulldown x is mapped through it first; a kind that cannot be mapped
// leaves just the track's start.
aafInt64 trackOffset(aafInt64 x, const TimecodeEntry& entry) {
  if (!entry.viaPulldown) return x + entry.startFrame;
  aafInt64 mapped = 0;
  mapOffsetThroughPulldown(x, true, entry.pulldownKind, entry.phaseFrame, entry.pulldownDirection,
                           mapped);
  return entry.startFrame + mapped;
}

struct Component {
  bool timeline;
  aafInt64 start;
  aafInt64 end;
  aafInt64 position;
};

void writeFamily(const Family& family, const TimecodeEntry& entry, const Component& component,
                 int indent, FILE* file) {
  auto write = [&](const char* name, aafInt64 x) {
    throwIfFailed(writeTimecodeElement(name, trackOffset(x, entry), family.fps, family.dropFrame,
                                       indent, file));
  };
  if (component.timeline) {
    write(family.startName, component.start);
    write(family.endName, component.end);
  } else {
    write(family.positionName, component.position);
  }
}

}  // namespace

HRESULT writeTimecodeAttributes(aafInt64 start, aafInt64 end, aafInt64 position,
                                const char* slotKind, int indent, FILE* file) {
  Component component{false, start, end, position};
  if (std::strcmp(slotKind, "TimelineMobSlot") == 0)
    component.timeline = true;
  else if (std::strcmp(slotKind, "EventMobSlot") != 0)
    return AAFRESULT_SUCCESS;

  try {
    if (TimecodeCount == 1) {
      if (const Family* family = familyOfLoneTrack(TimecodeTable[0]))
        writeFamily(*family, TimecodeTable[0], component, indent, file);
    } else if (TimecodeCount >= 2) {
      // Ascending rate; tracks of equal rate keep the order they were found in.
      std::array<TimecodeEntry, kTimecodeTableSize> tracks;
      const auto tracksEnd = std::copy_n(TimecodeTable, TimecodeCount, tracks.begin());
      std::stable_sort(tracks.begin(), tracksEnd, [](const TimecodeEntry& a, const TimecodeEntry& b) {
        return a.framesPerSecond < b.framesPerSecond;
      });

      std::array<bool, kMarkCount> written{};
      for (auto track = tracks.begin(); track != tracksEnd; ++track) {
        const Family* family = familyOf(*track);
        if (family == nullptr || written[family->mark]) continue;
        writeFamily(*family, *track, component, indent, file);
        written[family->mark] = true;
      }
    }
    return AAFRESULT_SUCCESS;
  } catch (HRESULT status) {
    return status;
  }
}
