/*
 * Helpers for the attribute tests that build JSON description text, have the external aafcompose
 * program write it as an AAF file, and open that file read-only through the AAF SDK. Failures in
 * composing or opening are kept in error_ rather than thrown, and the handles then stay null, so
 * the walking helpers return empty results. propertyOf, valueOf, objectOf, elementsOf and
 * objectsOf layer on each other to reach objects by property name. The file also resets the
 * extraction globals before an extraction and captures what the engine writes into a temporary
 * file.
 */
#include "AafInput.h"

#include <cstdlib>
#include <sstream>

#include "CurrentContext.h"
#include "ExtractionState.h"
#include "TextUtils.h"

// Only a quote or a backslash gets a backslash before it; every other byte, including UTF-8
// sequences, is copied unchanged. For example, a"b becomes "a\"b".
std::string jsonText(const std::string& utf8) {
  std::string out = "\"";
  for (char c : utf8) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

std::string taggedValue(const std::string& name, const std::string& value) {
  return "{\"Name\": " + jsonText(name) + ", \"Value\": " + jsonText(value) + "}";
}

std::string jsonList(const std::vector<std::string>& items) {
  std::string out = "[";
  // A size above 1 means something follows the opening bracket, so the separator goes only between
  // items: {"x","y"} gives [x, y].
  for (const std::string& item : items) out += (out.size() > 1 ? ", " : "") + item;
  return out + "]";
}

std::string metaTaggedValue(const std::vector<std::string>& nested) {
  return "{\"Name\": \"_META\", \"Value\": \"\", \"TaggedValueAttributeList\": " + jsonList(nested) + "}";
}

std::string descriptionOf(const std::vector<std::string>& mobs) { return "{\"Mobs\": " + jsonList(mobs) + "}"; }

AafInput::AafInput(const TempFolder& folder, const std::string& name, const std::string& description)
    : path_(folder.file(name + ".aaf")) {
  const std::string descriptionPath = folder.file(name + ".json");
  const std::string messagesPath = folder.file(name + ".messages");
  writeBytes(descriptionPath, description);
  // Paths are wrapped in single quotes for the shell, and stderr goes into the messages file. On a
  // nonzero exit that file's text becomes error_.
  const std::string command =
      std::string(AAFCOMPOSE_PROGRAM) + " '" + descriptionPath + "' '" + path_ + "' 2>'" + messagesPath + "'";
  if (std::system(command.c_str()) != 0) {
    error_ = "aafcompose failed: " + readBytes(messagesPath);
    return;
  }
  // Reached only when aafcompose succeeded; otherwise the handles stay null.
  open();
}

AafInput::AafInput(const std::string& path) : path_(path) { open(); }

void AafInput::open() {
  const WideText widePath = wide(path_);
  // Each step runs only while the status shows success, so status carries the first failure, and
  // error_ reports it in hex.
  HRESULT status = AAFFileOpenExistingRead(widePath.c_str(), 0, &file_);
  if (AAFRESULT_SUCCEEDED(status)) status = file_->GetHeader(&header_);
  if (AAFRESULT_SUCCEEDED(status)) status = header_->GetDictionary(&dictionary_);
  if (AAFRESULT_FAILED(status)) {
    std::ostringstream message;
    message << "cannot open " << path_ << ": status 0x" << std::hex << static_cast<aafUInt32>(status);
    error_ = message.str();
  }
}

AafInput::~AafInput() {
  // file_ is set whenever the open call succeeded, even if a later step failed, so the file is
  // closed in that case too.
  if (file_) file_->Close();
}

std::vector<IAAFSmartPointer<IAAFObject>> AafInput::mobs() const {
  std::vector<IAAFSmartPointer<IAAFObject>> found;
  IAAFSmartPointer<IEnumAAFMobs> mobs;
  // Null search criteria ask for every mob. When open failed, header_ is null and the list is
  // empty.
  if (!header_ || AAFRESULT_FAILED(header_->GetMobs(nullptr, &mobs))) return found;
  IAAFSmartPointer<IAAFMob> mob;
  while (AAFRESULT_SUCCEEDED(mobs->NextOne(&mob))) {
    IAAFSmartPointer<IAAFObject> object;
    mob->QueryInterface(IID_IAAFObject, reinterpret_cast<void**>(&object));
    found.push_back(object);
  }
  return found;
}

namespace {

template <typename Named>
std::string nameOf(Named* named) {
  // The buffer length is counted in bytes. Halving it gives 16-bit units, and one extra zeroed
  // unit keeps the text terminated; 12 bytes give 7 units. Any failure gives an empty name.
  aafUInt32 bytes = 0;
  if (!named || AAFRESULT_FAILED(named->GetNameBufLen(&bytes))) return std::string();
  std::vector<aafCharacter> name(bytes / 2 + 1, 0);
  if (AAFRESULT_FAILED(named->GetName(name.data(), bytes))) return std::string();
  return ansiFromWide(name.data());
}

IAAFSmartPointer<IAAFObject> referencedObject(IAAFPropertyValue* value) {
  IAAFSmartPointer<IAAFObject> object;
  IAAFSmartPointer<IAAFTypeDef> type;
  IAAFSmartPointer<IAAFTypeDefObjectRef> reference;
  // The result stays null unless the value's type is an object reference type.
  if (value && AAFRESULT_SUCCEEDED(value->GetType(&type)) &&
      AAFRESULT_SUCCEEDED(type->QueryInterface(IID_IAAFTypeDefObjectRef, reinterpret_cast<void**>(&reference)))) {
    reference->GetObject(value, IID_IAAFObject, reinterpret_cast<IUnknown**>(&object));
  }
  return object;
}

}  // namespace

// Definitions are compared by name one property at a time, and the first match is returned.
IAAFSmartPointer<IAAFProperty> propertyOf(IAAFObject* object, const std::string& name) {
  IAAFSmartPointer<IEnumAAFProperties> properties;
  IAAFSmartPointer<IAAFProperty> property;
  if (!object || AAFRESULT_FAILED(object->GetProperties(&properties))) return property;
  while (AAFRESULT_SUCCEEDED(properties->NextOne(&property))) {
    IAAFSmartPointer<IAAFPropertyDef> definition;
    property->GetDefinition(&definition);
    if (nameOf(definition.get()) == name) return property;
  }
  // A fresh null pointer is returned here because property still holds the last enumerated
  // property after the loop.
  return IAAFSmartPointer<IAAFProperty>();
}

IAAFSmartPointer<IAAFPropertyValue> valueOf(IAAFObject* object, const std::string& name) {
  IAAFSmartPointer<IAAFPropertyValue> value;
  IAAFSmartPointer<IAAFProperty> property = propertyOf(object, name);
  if (property) property->GetValue(&value);
  return value;
}

IAAFSmartPointer<IAAFObject> objectOf(IAAFObject* object, const std::string& name) {
  return referencedObject(valueOf(object, name));
}

std::vector<IAAFSmartPointer<IAAFPropertyValue>> elementsOf(IAAFObject* object, const std::string& name) {
  std::vector<IAAFSmartPointer<IAAFPropertyValue>> elements;
  IAAFSmartPointer<IAAFPropertyValue> array = valueOf(object, name);
  IAAFSmartPointer<IAAFTypeDef> type;
  IAAFSmartPointer<IAAFTypeDefVariableArray> arrayType;
  aafUInt32 count = 0;
  // Any missing link returns no elements: no property, no type, or a type that is not a variable
  // array.
  if (!array || AAFRESULT_FAILED(array->GetType(&type)) ||
      AAFRESULT_FAILED(type->QueryInterface(IID_IAAFTypeDefVariableArray, reinterpret_cast<void**>(&arrayType))) ||
      AAFRESULT_FAILED(arrayType->GetCount(array, &count))) {
    return elements;
  }
  // Elements are kept in index order from 0 to count - 1.
  for (aafUInt32 i = 0; i < count; ++i) {
    IAAFSmartPointer<IAAFPropertyValue> element;
    arrayType->GetElementValue(array, i, &element);
    elements.push_back(element);
  }
  return elements;
}

std::vector<IAAFSmartPointer<IAAFObject>> objectsOf(IAAFObject* object, const std::string& name) {
  std::vector<IAAFSmartPointer<IAAFObject>> objects;
  // An element that is not an object reference gives a null entry, so positions stay aligned with
  // elementsOf.
  for (const auto& element : elementsOf(object, name)) objects.push_back(referencedObject(element));
  return objects;
}

void startExtractionOf(const std::string& aafPath) {
  resetExtractionState();
  // The context is replaced with a default one so settings from an earlier test do not carry over.
  SavedAafPath = wide(aafPath);
  gCurrentContext = AAFExtractorContext();
}

Entries entriesOf(const std::vector<AttributeEntry>& list) {
  Entries entries;
  for (const AttributeEntry& entry : list) {
    entries.emplace_back(ansiFromWide(entry.name.c_str()), ansiFromWide(entry.value.c_str()));
  }
  return entries;
}

std::string valueBufferText() { return ansiFromWide(ValueBuffer.text()); }

// std::tmpfile may return null, so bytes() and the destructor both check file_.
DocumentFile::DocumentFile() : file_(std::tmpfile()) {}

DocumentFile::~DocumentFile() {
  if (file_) std::fclose(file_);
}

std::string DocumentFile::bytes() const {
  std::string bytes;
  if (!file_) return bytes;
  // Flushing first makes buffered writes readable. Rewinding reads the whole file from the start,
  // and the position is left at the end afterwards.
  std::fflush(file_);
  std::rewind(file_);
  char buffer[4096];
  for (size_t got; (got = std::fread(buffer, 1, sizeof buffer, file_)) > 0;) bytes.append(buffer, got);
  return bytes;
}
