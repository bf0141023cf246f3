// The "properties" stream of an object storage: its entries (pid, stored
// form, value bytes), whose values must fill the stream exactly.
#pragma once

#include <memory>
#include <vector>

#include "AAFTypes.h"
#include "CompoundFile.h"

namespace aafstored {

struct StoredProperty {
  aafUInt16 pid = 0;
  aafUInt16 form = 0;
  aafUInt32 offset = 0;  // of the value in the stream
  aafUInt16 length = 0;
};

struct PropertiesStream {
  std::shared_ptr<const std::vector<aafUInt8>> bytes;
  // Entries present, in ascending pid (ObjClass left out).
  std::vector<StoredProperty> properties;

  const StoredProperty* find(aafUInt16 pid) const;
  const aafUInt8* valueBytes(const StoredProperty& prop) const { return bytes->data() + prop.offset; }
};

// Reads the storage's "properties" stream. Its header and index are read
// and checked against the stream's size first, so that a stream whose
// index does not account for it is refused without reading its values.
// AAFRESULT_INVALID_BYTEORDER for a byte order other than little-endian;
// AAFRESULT_BAD_PROP when the stream is missing or unreadable, when the
// header, the index and the values do not fill it exactly, or when a pid
// occurs twice.
HRESULT readPropertiesStream(const aafcfb::Storage& storage, PropertiesStream& out);

}  // namespace aafstored
