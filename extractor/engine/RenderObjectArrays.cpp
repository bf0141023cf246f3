// Variable arrays of object references. Two element classes matter: the
// slots of a composition go whole to the metadata track writer, and an array
// of tagged values is an attribute list, whose tagged values the collectors
// take and whose collected lists are written at its end.
#include "AttributeLists.h"
#include "DocumentOutput.h"
#include "ExtractionState.h"
#include "MetaTrackWriter.h"
#include "PropertyAccess.h"
#include "RenderCategories.h"

namespace {

std::string elementClassName(IAAFTypeDefObjectRef* elementType) {
  IAAFSmartPointer<IAAFClassDef> elementClass;
  throwIfFailed(elementType->GetObjectType(&elementClass));
  auto metaDefinition = queryInterface<IAAFMetaDefinition>(elementClass, IID_IAAFMetaDefinition);
  return ansiFromWide(readDefinitionName(metaDefinition.get()).c_str());
}

// The start of an array of tagged values. A nested attribute list (met while
// the outer list's tagged values are collected) opens the enhancement
// element of the enhancement being written; it is opened only inside an
// enhancementclip or enhancementlocator, and once for it. Returns the level
// at which the array goes on.
int startTaggedValueArray(const RenderCall& call) {
  InTaggedValueArray = true;
  CoreAttributeCount = 0;
  CustomAttributeCount = 0;
  int level = call.indent;
  if (InNestedTaggedValues && !FilterCollecting) {
    level = call.indent - 1;
    if (EnhancementElementOpen && !EnhancementTagOpen && !InCollectingPass) {
      writeIndent(call.indent - 2, call.file);
      openElement("enhancement", call.file);
      EnhancementTagOpen = true;
    }
  }
  return level;
}

// The end of every object array: the tagged-value flags are cleared, and at
// the end of an outer attribute list in which a nested one was met the
// collected lists are written (inside an open enhancement element only) and
// emptied.
void endObjectArray(const RenderCall& call, bool taggedValues, int level) {
  if (FilterCollecting) {
    InNestedTaggedValues = false;
    InTaggedValueArray = false;
    return;
  }
  if (TaggedValueArrayDepth == 0) InTaggedValueArray = false;
  if (taggedValues && AttributeListSeen && InNestedTaggedValues) {
    if (EnhancementElementOpen && !InCollectingPass) throwIfFailed(writeAttributeLists(level, call.file));
    InNestedTaggedValues = false;
    AttributeListSeen = false;
    clearAttributeLists();
    InTaggedValueArray = false;
  }
}

}  // namespace

void renderObjectArray(const RenderCall& call, IAAFTypeDefVariableArray* array, IAAFTypeDefObjectRef* elementType,
                       aafUInt32 count) {
  const std::string className = elementClassName(elementType);
  const bool taggedValues = className == "TaggedValue";
  int level = call.indent;
  if (taggedValues) level = startTaggedValueArray(call);
  if (className == "MobSlot" && !InCollectingPass) {
    throwIfFailed(writeMetaTracks(call.value, call.dictionary, count, call.indent, call.file));
    return;
  }
  for (aafUInt32 i = 0; i < count; ++i) {
    IAAFSmartPointer<IAAFPropertyValue> element;
    throwIfFailed(array->GetElementValue(call.value, i, &element));
    renderInnerValue(call, element, level);
  }
  endObjectArray(call, taggedValues, level);
}
