/*
 * Turns a JSON description into an AAF file by running the aafcompose program in a scratch folder,
 * then opens the file for reading and keeps its header and dictionary. The free functions walk the
 * opened objects by property name, object reference, variable-array element and indirect value.
 * Each failed step is reported as a gtest failure, not an exception, and yields an empty pointer
 * or vector, so later lookups get empties too. The destructor releases the dictionary and header
 * before it closes the file.
 */
#include "ComposedAaf.h"

#include <cstdlib>

#include <gtest/gtest.h>

#include "TextUtils.h"

ComposedAaf::ComposedAaf(const std::string& description) {
  const std::string descriptionPath = folder_.file("description.json");
  path_ = folder_.file("composed.aaf");
  writeBytes(descriptionPath, description);
  // Each path is single-quoted, so the shell takes blanks in it as part of the path.
  const std::string command =
      std::string("'") + AAFCOMPOSE_PROGRAM + "' '" + descriptionPath + "' '" + path_ + "'";
  // On a nonzero exit the constructor returns early, so file_, header_ and dictionary_ all stay
  // empty.
  if (std::system(command.c_str()) != 0) {
    ADD_FAILURE() << "aafcompose failed on:\n" << description;
    return;
  }
  const WideText widePath = wideFromAnsi(path_.c_str());
  HRESULT status = AAFFileOpenExistingRead(widePath.c_str(), 0, &file_);
  if (status < 0) {
    ADD_FAILURE() << "cannot open the composed file: 0x" << std::hex << status;
    return;
  }
  if (file_->GetHeader(&header_) < 0 || header_->GetDictionary(&dictionary_) < 0) {
    ADD_FAILURE() << "no header or dictionary in the composed file";
  }
}

// The references taken from the file are released before Close is called on it.
ComposedAaf::~ComposedAaf() {
  dictionary_.reset();
  header_.reset();
  if (file_) file_->Close();
}

std::vector<IAAFSmartPointer<IAAFObject>> ComposedAaf::mobs() const {
  std::vector<IAAFSmartPointer<IAAFObject>> result;
  IAAFSmartPointer<IEnumAAFMobs> mobs;
  if (!header_ || header_->GetMobs(nullptr, &mobs) < 0) return result;
  IAAFSmartPointer<IAAFMob> mob;
  // NextOne returns a negative status once the mobs run out; the mobs are kept in the file's
  // order, so at(0) is the first one.
  while (mobs->NextOne(&mob) >= 0) {
    IAAFSmartPointer<IAAFObject> object;
    mob->QueryInterface(IID_IAAFObject, reinterpret_cast<void**>(&object));
    result.push_back(object);
  }
  return result;
}

namespace {

std::string nameOf(IAAFProperty* property) {
  IAAFSmartPointer<IAAFPropertyDef> definition;
  aafUInt32 bytes = 0;
  // GetNameBufLen gives a length in bytes, not characters.
  if (property->GetDefinition(&definition) < 0 || definition->GetNameBufLen(&bytes) < 0) return {};
  // Half the byte count plus one zeroed unit, so the name is always terminated; for example, 12
  // bytes give 7 units.
  std::vector<unsigned short> units(bytes / 2 + 1, 0);
  definition->GetName(units.data(), bytes);
  return ansiFromWide(units.data());
}

// Returns an empty pointer when the value is null, its type cannot be read, or the type does not
// provide the requested interface.
template <class Interface>
IAAFSmartPointer<Interface> typeInterface(IAAFPropertyValue* value, const IID& iid) {
  IAAFSmartPointer<IAAFTypeDef> type;
  IAAFSmartPointer<Interface> result;
  if (value && value->GetType(&type) >= 0) type->QueryInterface(iid, reinterpret_cast<void**>(&result));
  return result;
}

}  // namespace

IAAFSmartPointer<IAAFPropertyValue> propertyValue(IAAFObject* object, const std::string& name) {
  IAAFSmartPointer<IAAFPropertyValue> value;
  IAAFSmartPointer<IEnumAAFProperties> properties;
  if (object && object->GetProperties(&properties) >= 0) {
    IAAFSmartPointer<IAAFProperty> property;
    while (properties->NextOne(&property) >= 0) {
      // The first property whose definition name matches is the one used; if none matches, the
      // loop ends and a failure is reported.
      if (nameOf(property) == name) {
        property->GetValue(&value);
        return value;
      }
    }
  }
  ADD_FAILURE() << "no property " << name;
  return value;
}

IAAFSmartPointer<IAAFObject> referencedObject(IAAFPropertyValue* value) {
  IAAFSmartPointer<IAAFObject> object;
  auto reference = typeInterface<IAAFTypeDefObjectRef>(value, IID_IAAFTypeDefObjectRef);
  IAAFSmartPointer<IUnknown> referenced;
  if (reference && reference->GetObject(value, IID_IAAFObject, &referenced) >= 0) {
    referenced->QueryInterface(IID_IAAFObject, reinterpret_cast<void**>(&object));
  }
  if (!object) ADD_FAILURE() << "no referenced object";
  return object;
}

std::vector<IAAFSmartPointer<IAAFPropertyValue>> arrayElements(IAAFPropertyValue* array) {
  std::vector<IAAFSmartPointer<IAAFPropertyValue>> elements;
  // Only variable arrays are handled; any other value reports a failure and returns an empty
  // vector.
  auto arrayType = typeInterface<IAAFTypeDefVariableArray>(array, IID_IAAFTypeDefVariableArray);
  aafUInt32 count = 0;
  if (!arrayType || arrayType->GetCount(array, &count) < 0) {
    ADD_FAILURE() << "not a variable array";
    return elements;
  }
  for (aafUInt32 i = 0; i < count; ++i) {
    IAAFSmartPointer<IAAFPropertyValue> element;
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

IAAFSmartPointer<IAAFPropertyValue> attributeValue(IAAFObject* mob, size_t index) {
  auto list = arrayElements(propertyValue(mob, "MobAttributeList"));
  // An index past the end of the list reports a failure; otherwise the tagged value's indirect
  // "Value" is unwrapped to its actual value.
  if (index >= list.size()) {
    ADD_FAILURE() << "no tagged value " << index;
    return {};
  }
  return actualValue(propertyValue(referencedObject(list[index]), "Value"));
}
