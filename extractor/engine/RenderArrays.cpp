// Fixed arrays, sets and variable arrays of values: each element rendered
// one level deeper, after a prefix that shows its index. Variable arrays of
// object references go on to the object-array steps.
#include "AtOnceOutput.h"
#include "PropertyAccess.h"
#include "PropertyRenderer.h"
#include "RenderCategories.h"
#include "ValuePrinters.h"

void renderFixedArray(const RenderCall& call) {
  auto array = queryInterface<IAAFTypeDefFixedArray>(call.type, IID_IAAFTypeDefFixedArray);
  aafUInt32 count = 0;
  throwIfFailed(array->GetCount(&count));
  for (aafUInt32 i = 0; i < count; ++i) {
    indentAtOnce(call.indent, call.file);
    throwIfFailed(emitReferencedDefName(call.type, call.file));
    printAtOnce(call.file, "  [%d]: ", static_cast<int>(i));
    IAAFSmartPointer<IAAFPropertyValue> element;
    throwIfFailed(array->GetElementValue(call.value, i, &element));
    renderInnerValue(call, element, call.indent + 1);
  }
}

// The header takes its count from GetCount, for example "Set[2] of " followed by the element
// type's name and a newline. The elements are then enumerated one by one rather than read by
// index.
void renderSet(const RenderCall& call) {
  auto set = queryInterface<IAAFTypeDefSet>(call.type, IID_IAAFTypeDefSet);
  aafUInt32 count = 0;
  throwIfFailed(set->GetCount(call.value, &count));
  printAtOnce(call.file, "Set[%d] of ", static_cast<int>(count));
  IAAFSmartPointer<IAAFTypeDef> elementType;
  throwIfFailed(set->GetElementType(&elementType));
  throwIfFailed(emitReferencedDefName(elementType, call.file));
  printAtOnce(call.file, "\n");

  IAAFSmartPointer<IEnumAAFPropertyValues> elements;
  throwIfFailed(set->GetElements(call.value, &elements));
  IAAFSmartPointer<IAAFPropertyValue> element;
  // The loop ends at the first negative NextOne status, the end of the enumeration included. i
  // counts the elements as they are met and is printed in decimal.
  for (int i = 0; elements->NextOne(&element) >= 0; ++i) {
    indentAtOnce(call.indent, call.file);
    printAtOnce(call.file, "[%d]: ", i);
    // A failing element does not stop the set.
    emitPropertyValue(element, call.dictionary, call.print, call.indent + 1, call.file);
  }
}

// Elements that are object references go whole to renderObjectArray with the count read here. Any
// other element is rendered one level deeper, with a hex index such as "[f]: " for index 15.
void renderVariableArray(const RenderCall& call) {
  auto array = queryInterface<IAAFTypeDefVariableArray>(call.type, IID_IAAFTypeDefVariableArray);
  aafUInt32 count = 0;
  throwIfFailed(array->GetCount(call.value, &count));
  IAAFSmartPointer<IAAFTypeDef> elementType;
  throwIfFailed(array->GetType(&elementType));
  auto objectReference = tryQueryInterface<IAAFTypeDefObjectRef>(elementType, IID_IAAFTypeDefObjectRef);
  if (objectReference) {
    renderObjectArray(call, array, objectReference, count);
    return;
  }
  for (aafUInt32 i = 0; i < count; ++i) {
    // Only the index prefix depends on call.print; the element is rendered whether or not it is
    // set.
    if (call.print) {
      indentAtOnce(call.indent, call.file);
      printAtOnce(call.file, "[%x]: ", i);
    }
    IAAFSmartPointer<IAAFPropertyValue> element;
    throwIfFailed(array->GetElementValue(call.value, i, &element));
    renderInnerValue(call, element, call.indent + 1);
  }
}
