// Reading AAF objects the way the engine does: interfaces asked for with
// QueryInterface, names of classes and properties as narrow text, a
// property's value rendered through the renderer, the object a reference
// names. Every failed AAF call is thrown as its status.
#pragma once

#include <cstdio>
#include <string>

#include "AAF.h"
#include "AAFSmartPointer.h"
#include "Status.h"
#include "TextUtils.h"

// The interface iid of from; a failed query is thrown.
template <class Interface>
IAAFSmartPointer<Interface> queryInterface(IUnknown* from, const IID& iid) {
  IAAFSmartPointer<Interface> result;
  throwIfFailed(from->QueryInterface(iid, reinterpret_cast<void**>(&result)));
  return result;
}

// The interface iid of from, or null when the object lacks it.
template <class Interface>
IAAFSmartPointer<Interface> tryQueryInterface(IUnknown* from, const IID& iid) {
  IAAFSmartPointer<Interface> result;
  if (from->QueryInterface(iid, reinterpret_cast<void**>(&result)) < 0) result.reset();
  return result;
}

// The UTF-16 name of a class, property or meta definition, or of a
// definition object (GetNameBufLen, then GetName). A buffer that cannot be
// had is thrown as AAFRESULT_NOMEMORY.
template <class Named>
WideText readDefinitionName(Named* definition);

// Narrow names (thread code page).
std::string propertyNameOf(IAAFProperty* property);
std::string classNameOf(IAAFObject* object);

// The value of property.
IAAFSmartPointer<IAAFPropertyValue> propertyValueOf(IAAFProperty* property);

// Renders the property's value with printing on at indent; a failed
// rendering is thrown.
void renderProperty(IAAFProperty* property, IAAFDictionary* dictionary, int indent, FILE* file);

// The object that an object reference value names, as IAAFObject.
IAAFSmartPointer<IAAFObject> referencedObjectOf(IAAFPropertyValue* value);

// Calls visit(property, name) for each property of the enumeration, in its
// order, until NextOne fails (the end) or visit returns false. Returns
// whether the properties ran out (visit never returned false).
template <class Visit>
bool forEachProperty(IEnumAAFProperties* properties, Visit visit) {
  IAAFSmartPointer<IAAFProperty> property;
  while (properties->NextOne(&property) >= 0) {
    if (!visit(property.get(), propertyNameOf(property))) return false;
  }
  return true;
}

// The same over a fresh enumeration of object's properties.
template <class Visit>
bool forEachPropertyOf(IAAFObject* object, Visit visit) {
  IAAFSmartPointer<IEnumAAFProperties> properties;
  throwIfFailed(object->GetProperties(&properties));
  return forEachProperty(properties.get(), visit);
}

// Calls visit(mob) for every mob of the file, in enumeration order. A
// failure of the enumeration other than its end is thrown.
template <class Visit>
void forEachMob(IAAFHeader* header, Visit visit) {
  aafSearchCrit_t everyMob = {};
  everyMob.searchTag = kAAFNoSearch;
  IAAFSmartPointer<IEnumAAFMobs> mobs;
  throwIfFailed(header->GetMobs(&everyMob, &mobs));
  IAAFSmartPointer<IAAFMob> mob;
  for (;;) {
    const HRESULT status = mobs->NextOne(&mob);
    if (status == AAFRESULT_NO_MORE_MOBS) return;
    throwIfFailed(status);
    visit(mob.get());
  }
}
