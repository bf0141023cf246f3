// Stored forms of property values, the names stored for child storages and
// streams, and the fixed pids of the root object.
#pragma once

#include <string>

#include "AAFTypes.h"

namespace aafstored {

enum StoredForm : aafUInt16 {
  kFormData = 0x82,
  kFormStrongRef = 0x22,
  kFormStrongRefVector = 0x32,
  kFormStrongRefSet = 0x3a,
  kFormWeakRef = 0x02,
  kFormWeakRefVector = 0x12,
  kFormWeakRefSet = 0x1a,
  kFormDataStream = 0x42,
};

constexpr aafUInt16 kPidRootMetaDictionary = 0x0001;
constexpr aafUInt16 kPidRootHeader = 0x0002;
constexpr aafUInt16 kPidObjClass = 0x0101;

// Decodes a stored name (UTF-16LE with a terminating zero unit) into the
// UTF-8 name of a child storage or stream. False when the bytes are not a
// terminated name.
bool decodeStoredName(const aafUInt8* bytes, std::size_t size, std::string& name);

// The index stream of a collection stored under the name.
std::string indexStreamName(const std::string& collection);
// The storage of the collection element with the local key.
std::string elementStorageName(const std::string& collection, aafUInt32 localKey);

}  // namespace aafstored
