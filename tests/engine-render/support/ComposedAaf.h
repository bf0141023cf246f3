// AAF files written by aafcompose from a JSON description held by the test,
// opened through the AAF layer for the engine to read.
#pragma once

#include <string>
#include <vector>

#include "AAFSmartPointer.h"
#include "TestFiles.h"

class ComposedAaf {
 public:
  // Writes the description into a temporary folder, composes the file and
  // opens it; a failure is reported to the running test and leaves the
  // header and dictionary null.
  explicit ComposedAaf(const std::string& description);
  ComposedAaf(const ComposedAaf&) = delete;
  ComposedAaf& operator=(const ComposedAaf&) = delete;
  ~ComposedAaf();

  bool opened() const { return static_cast<bool>(dictionary_); }
  const std::string& path() const { return path_; }
  IAAFHeader* header() const { return header_.get(); }
  IAAFSmartPointer<IAAFHeader> headerPointer() const { return header_; }
  IAAFDictionary* dictionary() const { return dictionary_.get(); }

  // The mobs in the order the header enumerates them (their MobIDs number
  // them in the order of the description).
  std::vector<IAAFSmartPointer<IAAFObject>> mobs() const;

 private:
  TempFolder folder_;
  std::string path_;
  IAAFSmartPointer<IAAFFile> file_;
  IAAFSmartPointer<IAAFHeader> header_;
  IAAFSmartPointer<IAAFDictionary> dictionary_;
};

// Navigation by property name; each reports a missing step to the test and
// returns null.
IAAFSmartPointer<IAAFPropertyValue> propertyValue(IAAFObject* object, const std::string& name);
IAAFSmartPointer<IAAFObject> referencedObject(IAAFPropertyValue* value);
std::vector<IAAFSmartPointer<IAAFPropertyValue>> arrayElements(IAAFPropertyValue* array);
// The actual value of an indirect value.
IAAFSmartPointer<IAAFPropertyValue> actualValue(IAAFPropertyValue* indirect);
// The actual value of the "Value" of the tagged value at index of the
// object's "MobAttributeList".
IAAFSmartPointer<IAAFPropertyValue> attributeValue(IAAFObject* mob, size_t index);
