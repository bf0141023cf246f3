#include "EnhancementFilter.h"

#include <optional>
#include <string>

#include "AttributeMap.h"
#include "CurrentContext.h"
#include "ExtractionState.h"
#include "MasterMobQueries.h"
#include "PropertyAccess.h"
#include "SlotTests.h"
#include "Status.h"
#include "TextUtils.h"

namespace {

const char* settingText(const char* setting) { return setting ? setting : ""; }

// Sets CoreAttributeCount back to zero; as the count is the length of the
// core list, the list is emptied with it.
void resetCoreAttributeCount() { CoreAttributeList.clear(); }

// Setting compared with a stored (escaped) attribute value; 0 when equal.
int compareSetting(const char* setting, const unsigned short* value, bool ignoreCase) {
  return ignoreCase ? wideAnsiCompareNoCase(value, setting) : ansiWideCompare(setting, value);
}

// Has the master mob whose identifier text equals sourceText collect its
// user comments and attribute list, silently. No query runs for an absent
// source text or one that names no master mob.
void collectMasterMobAttributes(const std::optional<std::string>& sourceText, int indent, FILE* file) {
  if (!sourceText) return;
  for (int32_t position : masterMobPositionsOf(*sourceText)) {
    FilterCollecting = true;
    throwIfFailed(runMasterMobCommand(position, "DumpMasterMobAttributes", indent + 1, file));
  }
}

// The type test on the collected core attributes.
bool coreAttributesMatch(const char* type, const char* subType, bool ignoreCase) {
  const bool subTypeSet = *subType != 0;
  int typeResult = -1;
  int subTypeResult = -1;
  for (const AttributeEntry& entry : CoreAttributeList) {
    if (ansiWideCompare(kMetaTypeName, entry.name.c_str()) == 0) {
      typeResult = compareSetting(type, entry.value.c_str(), ignoreCase);
    } else if (subTypeSet && ansiWideCompare(kMetaSubTypeName, entry.name.c_str()) == 0) {
      subTypeResult = compareSetting(subType, entry.value.c_str(), ignoreCase);
    }
  }
  return subTypeSet ? typeResult == 0 && subTypeResult == 0 : typeResult == 0;
}

// Whether value has a type; a value without one names no object.
bool hasType(IAAFPropertyValue* value) {
  IAAFSmartPointer<IAAFTypeDef> type;
  return AAFRESULT_SUCCEEDED(value->GetType(&type)) && type;
}

// Whether a component of the array value passes the filter; stops at the
// first that does.
bool anyComponentMatches(IAAFPropertyValue* components, IAAFDictionary* dictionary, int indent, FILE* file) {
  IAAFSmartPointer<IAAFTypeDef> type;
  throwIfFailed(components->GetType(&type));
  auto array = queryInterface<IAAFTypeDefVariableArray>(type, IID_IAAFTypeDefVariableArray);
  aafUInt32 count = 0;
  throwIfFailed(array->GetCount(components, &count));
  for (aafUInt32 i = 0; i < count; ++i) {
    IAAFSmartPointer<IAAFPropertyValue> element;
    throwIfFailed(array->GetElementValue(components, i, &element));
    if (!hasType(element)) return false;
    if (enhancementMatchesFilter(referencedObjectOf(element), dictionary, indent, file, false)) return true;
  }
  return false;
}

}  // namespace

bool enhancementMatchesFilter(IAAFSmartPointer<IAAFObject> object, IAAFDictionary* dictionary, int indent, FILE* file,
                              bool ignoreCase) {
  IAAFSmartPointer<IEnumAAFProperties> properties;
  throwIfFailed(object->GetProperties(&properties));
  WalkMode = kWalkEnhancementClip;
  bool ownListRead = false;
  MasterMobFallbackUsed = false;
  std::optional<std::string> sourceText;
  resetCoreAttributeCount();
  const std::string className = classNameOf(object);

  forEachProperty(properties.get(), [&](IAAFProperty* property, const std::string& name) {
    if (name == "ComponentAttributeList" || name == "CommentMarkerAttributeList") {
      // Only the core attributes of the latest list count.
      resetCoreAttributeCount();
      FilterCollecting = true;
      ownListRead = true;
      renderProperty(property, dictionary, indent + 1, file);
    }
    if (name == "SourceID") {
      // Enhancement clip mode keeps the MobID silent and its text in
      // ValueBuffer, whatever mode an earlier collection left.
      WalkMode = kWalkEnhancementClip;
      renderProperty(property, dictionary, indent + 1, file);
      sourceText = ansiFromWide(ValueBuffer.text());
    }
    return true;
  });

  if (className == "SourceClip" && !(ownListRead && CoreAttributeCount != 0)) {
    resetCoreAttributeCount();
    MasterMobFallbackUsed = true;
    collectMasterMobAttributes(sourceText, indent, file);
  }

  // Without a core attribute an object is rejected before extract all is
  // consulted; what was collected stays.
  if (CoreAttributeCount == 0) return false;

  const char* type = settingText(gCurrentContext.getpcEnhancementType());
  if (gCurrentContext.getbExtractAll() || !*type) {
    FilterCollecting = false;
    clearAttributeLists();
    return true;
  }
  const bool selected = coreAttributesMatch(type, settingText(gCurrentContext.getpcEnhancementSubType()), ignoreCase);
  clearAttributeLists();
  FilterCollecting = false;
  return selected;
}

bool trackHasMatchingClips(IAAFSmartPointer<IAAFPropertyValue> slotValue, IAAFDictionary* dictionary, int indent,
                           FILE* file) {
  if (!hasType(slotValue)) return false;
  IAAFSmartPointer<IAAFObject> slot = referencedObjectOf(slotValue);
  bool matched = false;
  forEachPropertyOf(slot.get(), [&](IAAFProperty* property, const std::string& name) {
    if (name != "Segment") return true;
    IAAFSmartPointer<IAAFPropertyValue> components = getSequenceComponents(propertyValueOf(property));
    // A filler segment ends the search with no match.
    if (WalkMode == kWalkFiller) {
      matched = false;
      return false;
    }
    if (anyComponentMatches(components, dictionary, indent, file)) matched = true;
    return true;
  });
  return matched;
}
