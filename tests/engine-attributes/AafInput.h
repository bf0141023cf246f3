// The inputs and outputs of the attribute tests: AAF files that aafcompose
// writes from a JSON description, opened read-only through the loader, with
// the walk to their objects by property name; the document file the engine
// writes into; the collected attribute lists and ValueBuffer as narrow texts.
#pragma once

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "AAF.h"
#include "AAFSmartPointer.h"
#include "TestFiles.h"

// JSON pieces of a description.
std::string jsonText(const std::string& utf8);
std::string taggedValue(const std::string& name, const std::string& value);
// A "_META" tagged value holding the given tagged values as its nested list.
std::string metaTaggedValue(const std::vector<std::string>& nested);
std::string jsonList(const std::vector<std::string>& items);
// A description whose mobs are the given objects, in that order.
std::string descriptionOf(const std::vector<std::string>& mobs);

class AafInput {
 public:
  // Writes description into folder/name with aafcompose and opens it.
  AafInput(const TempFolder& folder, const std::string& name, const std::string& description);
  // Opens a file written elsewhere.
  explicit AafInput(const std::string& path);
  AafInput(const AafInput&) = delete;
  AafInput& operator=(const AafInput&) = delete;
  ~AafInput();

  // What failed, or empty.
  const std::string& error() const { return error_; }
  const std::string& path() const { return path_; }
  IAAFDictionary* dictionary() const { return dictionary_; }
  IAAFHeader* header() const { return header_; }
  // The mobs in enumeration order.
  std::vector<IAAFSmartPointer<IAAFObject>> mobs() const;

 private:
  std::string path_;
  std::string error_;
  IAAFSmartPointer<IAAFFile> file_;
  IAAFSmartPointer<IAAFHeader> header_;
  IAAFSmartPointer<IAAFDictionary> dictionary_;

  void open();
};

// Fails the test (and returns from it) when the file could not be composed
// or opened.
#define ASSERT_OPENED(aaf) ASSERT_EQ((aaf).error(), "")

// The named property of object, null when it has none.
IAAFSmartPointer<IAAFProperty> propertyOf(IAAFObject* object, const std::string& name);
IAAFSmartPointer<IAAFPropertyValue> valueOf(IAAFObject* object, const std::string& name);
// The object a strong reference property names.
IAAFSmartPointer<IAAFObject> objectOf(IAAFObject* object, const std::string& name);
// The element values of an array property, and the objects of an array of
// strong references.
std::vector<IAAFSmartPointer<IAAFPropertyValue>> elementsOf(IAAFObject* object, const std::string& name);
std::vector<IAAFSmartPointer<IAAFObject>> objectsOf(IAAFObject* object, const std::string& name);

// The extraction state at the start of an extraction of aafPath: the state
// reset, the path saved for the master-mob queries, default settings.
void startExtractionOf(const std::string& aafPath);

struct AttributeEntry;

// The (name, value) pairs of an attribute list.
typedef std::vector<std::pair<std::string, std::string>> Entries;
Entries entriesOf(const std::vector<AttributeEntry>& list);

// The text of ValueBuffer.
std::string valueBufferText();

// A temporary document file and the bytes written into it.
class DocumentFile {
 public:
  DocumentFile();
  DocumentFile(const DocumentFile&) = delete;
  DocumentFile& operator=(const DocumentFile&) = delete;
  ~DocumentFile();

  FILE* get() const { return file_; }
  std::string bytes() const;

 private:
  FILE* file_;
};
