// The walk from an AAF object to its properties, the objects they reference
// and the elements of their arrays, by property name. Each step but
// propertyOf reports what is missing to the running test and gives null (or
// no elements).
#pragma once

#include <string>
#include <vector>

#include "AAF.h"
#include "AAFSmartPointer.h"

// The named property of object; null, and nothing reported, when it has none.
IAAFSmartPointer<IAAFProperty> propertyOf(IAAFObject* object, const std::string& name);

IAAFSmartPointer<IAAFPropertyValue> propertyValue(IAAFObject* object, const std::string& name);
// The object a strong reference value names.
IAAFSmartPointer<IAAFObject> referencedObject(IAAFPropertyValue* value);
std::vector<IAAFSmartPointer<IAAFPropertyValue>> arrayElements(IAAFPropertyValue* array);
// The actual value of an indirect value.
IAAFSmartPointer<IAAFPropertyValue> actualValue(IAAFPropertyValue* indirect);

// The same steps from an object's named property: the object it references,
// the elements of its array and the objects of its array of references.
IAAFSmartPointer<IAAFObject> objectOf(IAAFObject* object, const std::string& name);
std::vector<IAAFSmartPointer<IAAFPropertyValue>> elementsOf(IAAFObject* object, const std::string& name);
std::vector<IAAFSmartPointer<IAAFObject>> objectsOf(IAAFObject* object, const std::string& name);

// The actual value of the "Value" of the tagged value at index of the
// object's "MobAttributeList".
IAAFSmartPointer<IAAFPropertyValue> attributeValue(IAAFObject* mob, size_t index);
