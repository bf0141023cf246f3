/*
 * Defines every process-wide extraction variable with its start value, and the three routines that
 * reset, partly empty and release them. ValueBuffer and LogLineBuffer get their room only from
 * resetExtractionState, so it must run before an extraction writes to either.
 * releaseExtractionTexts frees the lists and the catalog at the end, and the next reset allocates
 * again. Each attribute count is bound to its list where it is defined, so it follows the list
 * without ever being set.
 */
#include "ExtractionState.h"

int32_t WalkMode = kWalkIdle;
GrowingWideBuffer ValueBuffer;
std::vector<unsigned short> LogLineBuffer;
int32_t LastInteger = 0;
std::optional<std::string> EditRateText;
int64_t RunningPosition = 0;
TimecodeFields StartTimecode = {0, 0, 0, 0};
TimecodeEntry TimecodeTable[kTimecodeTableSize];
int32_t TimecodeCount = 0;
std::optional<std::string> CurrentMobClass;
std::vector<AttributeEntry> CustomAttributeList;
AttributeCount CustomAttributeCount(CustomAttributeList);
std::vector<AttributeEntry> CoreAttributeList;
AttributeCount CoreAttributeCount(CoreAttributeList);
std::vector<std::string> MasterMobIdList;
MasterMobCatalog ListedMasterMobs;
bool IsMetaSegment = false;
bool InCollectingPass = false;
bool ViaPulldown = false;
bool StartTimecodeTaken = false;
bool EnhancementWritten = false;
// Starts true; the meta-track writer clears it when a composition writes no track, and the driver
// reads it for its outcome.
bool HasMetaTracks = true;
bool MobIdListBuilt = false;
bool InTaggedValueArray = false;
bool InNestedTaggedValues = false;
bool AttributeListSeen = false;
bool MasterMobFallbackUsed = false;
bool UserCommentsSeen = false;
bool SlotNameSeen = false;
bool FilterCollecting = false;
uint8_t TaggedValueArrayDepth = 0;
bool EnhancementElementOpen = false;
bool EnhancementTagOpen = false;
bool ClassifyingSlotSegment = false;

namespace {

template <typename T>
void releaseList(std::vector<T>& list) {
  // Swapping with an empty vector frees the storage, which clear would keep.
  std::vector<T>().swap(list);
}

}  // namespace

void resetExtractionState() {
  WalkMode = kWalkIdle;
  ValueBuffer.allocate();
  // kLogLineUnits zeroed units, so the line starts empty and terminated.
  LogLineBuffer.assign(kLogLineUnits, 0);
  LastInteger = 0;
  EditRateText.reset();
  RunningPosition = 0;
  StartTimecode = {0, 0, 0, 0};
  TimecodeCount = 0;
  CurrentMobClass.reset();
  releaseList(CustomAttributeList);
  CustomAttributeCount = 0;
  releaseList(CoreAttributeList);
  CoreAttributeCount = 0;
  releaseList(MasterMobIdList);
  // A fresh catalog drops its smart pointers to the dictionary and mobs of the file.
  ListedMasterMobs = MasterMobCatalog();
  IsMetaSegment = false;
  InCollectingPass = false;
  ViaPulldown = false;
  StartTimecodeTaken = false;
  EnhancementWritten = false;
  HasMetaTracks = true;
  MobIdListBuilt = false;
  InTaggedValueArray = false;
  InNestedTaggedValues = false;
  AttributeListSeen = false;
  MasterMobFallbackUsed = false;
  UserCommentsSeen = false;
  SlotNameSeen = false;
  FilterCollecting = false;
  TaggedValueArrayDepth = 0;
  EnhancementElementOpen = false;
  EnhancementTagOpen = false;
  ClassifyingSlotSegment = false;
}

void clearAttributeLists() {
  // A count above zero means its list has entries; clear keeps the storage for the next
  // tagged-value array, unlike releaseList.
  if (CustomAttributeCount > 0) CustomAttributeList.clear();
  if (CoreAttributeCount > 0) CoreAttributeList.clear();
}

void releaseExtractionTexts() {
  ValueBuffer.release();
  releaseList(CustomAttributeList);
  releaseList(CoreAttributeList);
  releaseList(MasterMobIdList);
  ListedMasterMobs = MasterMobCatalog();
}
