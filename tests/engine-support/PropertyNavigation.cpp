/*
 * Walks AAF objects by property name for tests. propertyOf scans an object's properties and
 * compares their definition names. The other helpers go from a property value to the object it
 * references, the elements of its variable array, or the actual value of an indirect value, by
 * querying the value's type for the matching type-definition interface. The composite helpers
 * chain these steps. Each step but propertyOf reports a missing link with ADD_FAILURE and returns
 * null or nothing, and each step accepts a null from the one before it.
 */
#include "PropertyNavigation.h"

#include <gtest/gtest.h>

#include "TextUtils.h"

namespace {

std::string nameOf(IAAFProperty* property) {
  IAAFSmartPointer<IAAFPropertyDef> definition;
  aafUInt32 bytes = 0;
  // GetNameBufLen gives a length in bytes, while the name is held in 16-bit units. bytes / 2 units
  // plus one zeroed unit keep the text terminated; for example, 12 bytes give 7 units. Any failure
  // gives an empty name.
  if (property->GetDefinition(&definition) < 0 || definition->GetNameBufLen(&bytes) < 0) return {};
  std::vector<aafCharacter> units(bytes / 2 + 1, 0);
  if (definition->GetName(units.data(), bytes) < 0) return {};
  return ansiFromWide(units.data());
}

template <class Interface>
IAAFSmartPointer<Interface> typeInterface(IAAFPropertyValue* value, const IID& iid) {
  IAAFSmartPointer<IAAFTypeDef> type;
  IAAFSmartPointer<Interface> result;
  // A null value, a failing GetType or a refused QueryInterface all leave result null, and the
  // caller reports that null.
  if (value && value->GetType(&type) >= 0) type->QueryInterface(iid, reinterpret_cast<void**>(&result));
  return result;
}

}  // namespace

IAAFSmartPointer<IAAFProperty> propertyOf(IAAFObject* object, const std::string& name) {
  IAAFSmartPointer<IEnumAAFProperties> properties;
  IAAFSmartPointer<IAAFProperty> property;
  if (!object || object->GetProperties(&properties) < 0) return property;
  while (properties->NextOne(&property) >= 0) {
    // The first property whose name matches is returned; later ones with the same name are never
    // reached.
    if (nameOf(property) == name) return property;
  }
  // An explicit null is returned here instead of property, which may still hold the last property
  // enumerated.
  return IAAFSmartPointer<IAAFProperty>();
}

IAAFSmartPointer<IAAFPropertyValue> propertyValue(IAAFObject* object, const std::string& name) {
  IAAFSmartPointer<IAAFPropertyValue> value;
  IAAFSmartPointer<IAAFProperty> property = propertyOf(object, name);
  // A missing property and a failing GetValue are reported with the same message, and both return
  // null.
  if (!property || property->GetValue(&value) < 0) ADD_FAILURE() << "no property " << name;
  return value;
}

IAAFSmartPointer<IAAFObject> referencedObject(IAAFPropertyValue* value) {
  IAAFSmartPointer<IAAFObject> object;
  auto reference = typeInterface<IAAFTypeDefObjectRef>(value, IID_IAAFTypeDefObjectRef);
  IAAFSmartPointer<IUnknown> referenced;
  // GetObject hands back an IUnknown pointer, and the QueryInterface turns it into the typed
  // IAAFObject smart pointer.
  if (reference && reference->GetObject(value, IID_IAAFObject, &referenced) >= 0) {
    referenced->QueryInterface(IID_IAAFObject, reinterpret_cast<void**>(&object));
  }
  if (!object) ADD_FAILURE() << "no referenced object";
  return object;
}

std::vector<IAAFSmartPointer<IAAFPropertyValue>> arrayElements(IAAFPropertyValue* array) {
  std::vector<IAAFSmartPointer<IAAFPropertyValue>> elements;
  auto arrayType = typeInterface<IAAFTypeDefVariableArray>(array, IID_IAAFTypeDefVariableArray);
  aafUInt32 count = 0;
  if (!arrayType || arrayType->GetCount(array, &count) < 0) {
    ADD_FAILURE() << "not a variable array";
    return elements;
  }
  for (aafUInt32 i = 0; i < count; ++i) {
    IAAFSmartPointer<IAAFPropertyValue> element;
    // A failing GetElementValue leaves a null element in its slot, so the result always has count
    // entries.
    arrayType->GetElementValue(array, i, &element);
    elements.push_back(element);
  }
  return elements;
}

IAAFSmartPointer<IAAFPropertyValue> actualValue(IAAFPropertyValue* indirect) {
  IAAFSmartPointer<IAAFPropertyValue> actual;
  auto indirectType = typeInterface<IAAFTypeDefIndirect>(indirect, IID_IAAFTypeDefIndirect);
  if (!indirectType || indirectType->GetActualValue(indirect, &actual) < 0) ADD_FAILURE() << "no actual value";
  return actual;
}

IAAFSmartPointer<IAAFObject> objectOf(IAAFObject* object, const std::string& name) {
  return referencedObject(propertyValue(object, name));
}

std::vector<IAAFSmartPointer<IAAFPropertyValue>> elementsOf(IAAFObject* object, const std::string& name) {
  return arrayElements(propertyValue(object, name));
}

std::vector<IAAFSmartPointer<IAAFObject>> objectsOf(IAAFObject* object, const std::string& name) {
  std::vector<IAAFSmartPointer<IAAFObject>> objects;
  for (const auto& element : elementsOf(object, name)) objects.push_back(referencedObject(element));
  return objects;
}

IAAFSmartPointer<IAAFPropertyValue> attributeValue(IAAFObject* mob, size_t index) {
  // Example: index 2 of a three-entry list takes that tagged value's object, then its "Value"
  // property, then the actual value inside it; index 3 reports a failure and returns null.
  auto list = elementsOf(mob, "MobAttributeList");
  if (index >= list.size()) {
    ADD_FAILURE() << "no tagged value " << index;
    return {};
  }
  return actualValue(propertyValue(referencedObject(list[index]), "Value"));
}
