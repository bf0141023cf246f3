// Small helpers over the AAF interfaces for the dump walk: interface
// queries and UTF-16 names, each turning a failure into a
// DumpError that names the call.
#pragma once

#include <string>
#include <vector>

#include "AAFSmartPointer.h"
#include "DumpError.h"
#include "Utf16Text.h"

// The interface iid of `from`; throws when the object does not answer it.
template <typename T>
IAAFSmartPointer<T> queryInterface(IUnknown* from, REFIID iid, const char* action) {
  IAAFSmartPointer<T> result;
  checkStatus(from->QueryInterface(iid, reinterpret_cast<void**>(&result)), action);
  return result;
}

// The interface iid of `from`, or null when the object does not have it
// (E_NOINTERFACE); any other failure throws.
template <typename T>
IAAFSmartPointer<T> queryInterfaceIfAny(IUnknown* from, REFIID iid, const char* action) {
  IAAFSmartPointer<T> result;
  const HRESULT status = from->QueryInterface(iid, reinterpret_cast<void**>(&result));
  if (status == E_NOINTERFACE) return IAAFSmartPointer<T>();
  checkStatus(status, action);
  return result;
}

// Text of a UTF-16 getter: read(buffer, size) fills a buffer of size bytes,
// at least `bytes` (the length with the terminator); the text ends at the
// first zero unit.
template <typename Read>
std::string readUtf16Text(aafUInt32 bytes, Read read, const char* action) {
  std::vector<aafCharacter> buffer(bytes / sizeof(aafCharacter) + 1, 0);
  checkStatus(read(buffer.data(), static_cast<aafUInt32>(buffer.size() * sizeof(aafCharacter))), action);
  return utf16ToUtf8(buffer.data(), buffer.size());
}

// Text of a name getter pair: lengthOf(&bytes) gives the length in bytes
// with the terminator, read(buffer, size) fills the buffer.
template <typename LengthOf, typename Read>
std::string readUtf16Name(LengthOf lengthOf, Read read, const char* action) {
  aafUInt32 bytes = 0;
  checkStatus(lengthOf(&bytes), action);
  return readUtf16Text(bytes, read, action);
}

// The name of a definition with GetNameBufLen/GetName (class, property and
// meta definitions, definition objects).
template <typename Definition>
std::string definitionName(Definition* definition, const char* action) {
  return readUtf16Name([&](aafUInt32* bytes) { return definition->GetNameBufLen(bytes); },
                       [&](aafCharacter* buffer, aafUInt32 size) { return definition->GetName(buffer, size); },
                       action);
}
