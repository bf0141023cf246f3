// The process-wide state of the running extraction. Every engine file reads
// and writes these variables; resetExtractionState gives them their start
// values at the beginning of every extraction. No locks: one extraction runs
// at a time.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "GrowingWideBuffer.h"
#include "MasterMobCatalog.h"
#include "TextUtils.h"

// One timecode track found in the collecting pass.
struct TimecodeEntry {
  bool isDropFrame;
  int64_t framesPerSecond;
  bool viaPulldown;
  int64_t startFrame;
  int32_t pulldownKind;       // -1 when viaPulldown is false
  int32_t pulldownDirection;  // -1 when viaPulldown is false
  int32_t phaseFrame;         // -1 when viaPulldown is false
};

// Hours, minutes, seconds and frames of a timecode.
struct TimecodeFields {
  int16_t hours;
  int16_t minutes;
  int16_t seconds;
  int16_t frames;
};

// A collected tagged value: name and value, both owned.
struct AttributeEntry {
  WideText name;
  WideText value;
};

// The number of entries of an attribute list: always the list's length, so a
// count and its list never fall out of step. Setting a count (the renderer
// sets both to zero at the start of every tagged-value array) changes
// nothing; entries leave a list only when the list itself is emptied.
class AttributeCount {
 public:
  explicit AttributeCount(const std::vector<AttributeEntry>& list) : list_(list) {}
  AttributeCount(const AttributeCount&) = delete;
  AttributeCount& operator=(int32_t) { return *this; }
  operator int32_t() const { return static_cast<int32_t>(list_.size()); }

 private:
  const std::vector<AttributeEntry>& list_;
};

constexpr int kTimecodeTableSize = 32;
constexpr size_t kLogLineUnits = 1024;

// Walk modes.
constexpr int32_t kWalkIdle = -1;
constexpr int32_t kWalkMob = 0;
constexpr int32_t kWalkSlot = 1;
constexpr int32_t kWalkPulldown = 2;
constexpr int32_t kWalkTimecode = 3;
constexpr int32_t kWalkSequence = 4;
constexpr int32_t kWalkEnhancementClip = 5;
constexpr int32_t kWalkFiller = 6;
constexpr int32_t kWalkTaggedValue = 7;
constexpr int32_t kWalkLocator = 8;
constexpr int32_t kWalkHeader = 9;

extern int32_t WalkMode;
extern GrowingWideBuffer ValueBuffer;
// Room for one composed log line: 1023 units and the terminator.
extern std::vector<unsigned short> LogLineBuffer;
extern int32_t LastInteger;
extern std::optional<std::string> EditRateText;
extern int64_t RunningPosition;
extern TimecodeFields StartTimecode;
extern TimecodeEntry TimecodeTable[kTimecodeTableSize];
extern int32_t TimecodeCount;
extern std::optional<std::string> CurrentMobClass;
extern std::vector<AttributeEntry> CustomAttributeList;
extern AttributeCount CustomAttributeCount;
extern std::vector<AttributeEntry> CoreAttributeList;
extern AttributeCount CoreAttributeCount;
extern std::vector<std::string> MasterMobIdList;
extern MasterMobCatalog ListedMasterMobs;
extern bool IsMetaSegment;
extern bool InCollectingPass;
extern bool ViaPulldown;
extern bool StartTimecodeTaken;
extern bool EnhancementWritten;
extern bool HasMetaTracks;
extern bool MobIdListBuilt;
extern bool InTaggedValueArray;
extern bool InNestedTaggedValues;
extern bool AttributeListSeen;
extern bool MasterMobFallbackUsed;
extern bool UserCommentsSeen;
extern bool SlotNameSeen;
extern bool FilterCollecting;
extern uint8_t TaggedValueArrayDepth;
// An enhancementclip or enhancementlocator element is open (set and cleared
// by the walk of the enhancement); the enhancement element and the attribute
// lists are written only inside one.
extern bool EnhancementElementOpen;
// The enhancement element of the open enhancementclip or enhancementlocator
// has been opened (set by the renderer, cleared when the walk closes it).
extern bool EnhancementTagOpen;

// slotCarriesMetaData is rendering a slot's segment only to learn its data
// definition: a source clip or marker met there is not entered.
extern bool ClassifyingSlotSegment;

// Every field to its start value; allocates ValueBuffer and LogLineBuffer
// and empties the three lists and the master-mob catalog.
void resetExtractionState();

// Empties each attribute list whose count is above zero, which is every
// list that holds an entry.
void clearAttributeLists();

// Releases what the extraction holds at its end: ValueBuffer, both
// attribute lists, the master-mob identifiers and the master-mob catalog
// (which holds objects of the open file: released before the file closes).
void releaseExtractionTexts();
