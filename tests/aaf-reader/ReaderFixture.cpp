/*
 * Helpers for the reader tests that find corpus files, convert between ASCII and 16-bit character
 * strings, open a file and reach its header, and walk objects by name. A test opens a file, takes
 * its header, looks up a property value by name with propertyValue, then follows it to one object
 * with referencedObject or to a list with referencedObjects. Names are always read through the
 * class or property definition, by the shared nameOf template, and come back empty when any step
 * fails.
 */
#include "ReaderFixture.h"

#include <sys/stat.h>

#include "FileImpl.h"

namespace readertest {

// Only the folder is checked with stat; whether the relative file exists under it is left to the
// caller.
std::string sharedFile(const std::string& relative) {
  struct stat info {};
  const std::string folder = LUMASET_SHARED_DIR;
  return stat(folder.c_str(), &info) == 0 ? folder + "/" + relative : std::string();
}

std::string utf8(const aafCharacter* text) {
  std::string out;
  // Reads until the zero code unit, so text must be terminated; each unit below 0x80 becomes its
  // byte and any other becomes '?', so 0x00E9 gives "?".
  for (; *text; ++text) out += *text < 0x80 ? static_cast<char>(*text) : '?';
  return out;
}

std::vector<aafCharacter> utf16(const std::string& ascii) {
  // Widens each char to one code unit and appends a terminator, so "ab" becomes {'a', 'b', 0}.
  std::vector<aafCharacter> out(ascii.begin(), ascii.end());
  out.push_back(0);
  return out;
}

IAAFSmartPointer<IAAFFile> openFile(const std::string& path) {
  IAAFSmartPointer<IAAFFile> file;
  // The status is dropped; callers test the returned pointer instead.
  aafcom::openExistingRead(utf16(path).data(), 0, &file);
  return file;
}

IAAFSmartPointer<IAAFHeader> headerOf(IAAFFile* file) {
  IAAFSmartPointer<IAAFHeader> header;
  file->GetHeader(&header);
  return header;
}

namespace {

template <typename Named>
std::string nameOf(Named* named) {
  // A null object or a failed length query gives an empty name.
  aafUInt32 size = 0;
  if (!named || AAFRESULT_FAILED(named->GetNameBufLen(&size))) return std::string();
  // The length is in bytes; halving gives code units and one more keeps room for a terminator, so
  // 10 bytes gives a buffer of 6 units.
  std::vector<aafCharacter> buffer(size / 2 + 1);
  if (AAFRESULT_FAILED(named->GetName(buffer.data(), size))) return std::string();
  return utf8(buffer.data());
}

}  // namespace

std::string className(IAAFObject* object) {
  IAAFSmartPointer<IAAFClassDef> cls;
  object->GetDefinition(&cls);
  return nameOf(cls.get());
}

std::string propertyName(IAAFProperty* property) {
  IAAFSmartPointer<IAAFPropertyDef> definition;
  property->GetDefinition(&definition);
  return nameOf(definition.get());
}

std::vector<std::string> propertyNames(IAAFObject* object) {
  std::vector<std::string> names;
  IAAFSmartPointer<IEnumAAFProperties> properties;
  object->GetProperties(&properties);
  IAAFSmartPointer<IAAFProperty> property;
  while (AAFRESULT_SUCCEEDED(properties->NextOne(&property))) names.push_back(propertyName(property));
  return names;
}

IAAFSmartPointer<IAAFPropertyValue> propertyValue(IAAFObject* object, const std::string& name) {
  IAAFSmartPointer<IEnumAAFProperties> properties;
  object->GetProperties(&properties);
  IAAFSmartPointer<IAAFProperty> property;
  IAAFSmartPointer<IAAFPropertyValue> value;
  // The first property whose name matches wins; with no match the value stays null.
  while (AAFRESULT_SUCCEEDED(properties->NextOne(&property))) {
    if (propertyName(property) == name) {
      property->GetValue(&value);
      break;
    }
  }
  return value;
}

IAAFSmartPointer<IAAFObject> referencedObject(IAAFPropertyValue* value) {
  IAAFSmartPointer<IAAFTypeDef> type;
  value->GetType(&type);
  auto reference = query<IAAFTypeDefObjectRef>(type, IID_IAAFTypeDefObjectRef);
  IAAFSmartPointer<IUnknown> object;
  // A type that is not an object reference leaves object null, and query then returns null for it.
  if (reference) reference->GetObject(value, IID_IAAFObject, &object);
  return query<IAAFObject>(object, IID_IAAFObject);
}

std::vector<IAAFSmartPointer<IAAFObject>> referencedObjects(IAAFPropertyValue* value) {
  std::vector<IAAFSmartPointer<IAAFObject>> objects;
  IAAFSmartPointer<IAAFTypeDef> type;
  value->GetType(&type);
  IAAFSmartPointer<IEnumAAFPropertyValues> elements;
  // Variable arrays are tried before sets; any other type leaves elements null, so the loop below
  // is skipped and the result is empty.
  if (auto array = query<IAAFTypeDefVariableArray>(type, IID_IAAFTypeDefVariableArray)) {
    array->GetElements(value, &elements);
  } else if (auto set = query<IAAFTypeDefSet>(type, IID_IAAFTypeDefSet)) {
    set->GetElements(value, &elements);
  }
  IAAFSmartPointer<IAAFPropertyValue> element;
  while (elements && AAFRESULT_SUCCEEDED(elements->NextOne(&element))) objects.push_back(referencedObject(element));
  return objects;
}

}  // namespace readertest
