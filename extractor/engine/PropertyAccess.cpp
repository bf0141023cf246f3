/*
 * Reads AAF definition names, property values and referenced objects, throwing each failed AAF
 * call as its status. Names come from readDefinitionName as UTF-16 and are narrowed, and
 * renderProperty hands a value to emitPropertyValue with printing on.
 */
#include "PropertyAccess.h"

#include <new>
#include <vector>

#include "PropertyRenderer.h"

template <class Named>
WideText readDefinitionName(Named* definition) {
  aafUInt32 bytes = 0;
  throwIfFailed(definition->GetNameBufLen(&bytes));
  std::vector<unsigned short> units;
  try {
    // bytes counts bytes of UTF-16 units, so bytes / 2 units plus one extra zero keep the text
    // terminated even when GetName fills the whole buffer: 10 bytes gives 6 units.
    units.assign(bytes / 2 + 1, 0);
  } catch (const std::bad_alloc&) {
    throw AAFRESULT_NOMEMORY;
  }
  throwIfFailed(definition->GetName(units.data(), bytes));
  return WideText(units.data());
}

// The template body lives only in this file, so these four definition interfaces are instantiated
// here for other files to link against.
template WideText readDefinitionName<IAAFMetaDefinition>(IAAFMetaDefinition*);
template WideText readDefinitionName<IAAFDefObject>(IAAFDefObject*);
template WideText readDefinitionName<IAAFPropertyDef>(IAAFPropertyDef*);
template WideText readDefinitionName<IAAFClassDef>(IAAFClassDef*);

std::string propertyNameOf(IAAFProperty* property) {
  IAAFSmartPointer<IAAFPropertyDef> definition;
  throwIfFailed(property->GetDefinition(&definition));
  return ansiFromWide(readDefinitionName(definition.get()).c_str());
}

std::string classNameOf(IAAFObject* object) {
  IAAFSmartPointer<IAAFClassDef> definition;
  throwIfFailed(object->GetDefinition(&definition));
  return ansiFromWide(readDefinitionName(definition.get()).c_str());
}

IAAFSmartPointer<IAAFPropertyValue> propertyValueOf(IAAFProperty* property) {
  IAAFSmartPointer<IAAFPropertyValue> value;
  throwIfFailed(property->GetValue(&value));
  return value;
}

void renderProperty(IAAFProperty* property, IAAFDictionary* dictionary, int indent, FILE* file) {
  throwIfFailed(emitPropertyValue(propertyValueOf(property), dictionary, true, indent, file));
}

IAAFSmartPointer<IAAFObject> referencedObjectOf(IAAFPropertyValue* value) {
  IAAFSmartPointer<IAAFTypeDef> type;
  throwIfFailed(value->GetType(&type));
  // The value's type must be an object reference type, or this query throws.
  auto reference = queryInterface<IAAFTypeDefObjectRef>(type, IID_IAAFTypeDefObjectRef);
  IAAFSmartPointer<IUnknown> object;
  throwIfFailed(reference->GetObject(value, IID_IAAFObject, &object));
  return queryInterface<IAAFObject>(object, IID_IAAFObject);
}
