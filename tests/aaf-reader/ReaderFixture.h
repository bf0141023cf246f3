// Helpers of the reader tests: opening shared AAF files, walking to objects
// and properties by name.
#pragma once

#include <string>
#include <vector>

#include "AAFSmartPointer.h"

namespace readertest {

// The path of a file below the shared folder, or "" when the folder is absent.
std::string sharedFile(const std::string& relative);

std::string utf8(const aafCharacter* text);
std::vector<aafCharacter> utf16(const std::string& ascii);

IAAFSmartPointer<IAAFFile> openFile(const std::string& path);
IAAFSmartPointer<IAAFHeader> headerOf(IAAFFile* file);

std::string className(IAAFObject* object);
std::string propertyName(IAAFProperty* property);
// The names of an object's properties in the order they are presented.
std::vector<std::string> propertyNames(IAAFObject* object);
// The value of the named property, or null.
IAAFSmartPointer<IAAFPropertyValue> propertyValue(IAAFObject* object, const std::string& name);
// The object a strong reference value names.
IAAFSmartPointer<IAAFObject> referencedObject(IAAFPropertyValue* value);
// The elements of a strong-reference vector or set value, as objects.
std::vector<IAAFSmartPointer<IAAFObject>> referencedObjects(IAAFPropertyValue* value);

template <typename I>
IAAFSmartPointer<I> query(IUnknown* from, const IID& iid) {
  IAAFSmartPointer<I> out;
  if (from) from->QueryInterface(iid, reinterpret_cast<void**>(&out));
  return out;
}

}  // namespace readertest
