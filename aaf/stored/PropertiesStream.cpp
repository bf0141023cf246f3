#include "PropertiesStream.h"

#include <algorithm>

#include "AAFResult.h"
#include "ByteReader.h"
#include "StoredForm.h"

namespace aafstored {

namespace {

constexpr aafUInt8 kLittleEndian = 0x4c;
constexpr std::size_t kHeaderBytes = 4;  // byte order, version, entry count
constexpr std::size_t kIndexEntryBytes = 6;  // pid, stored form, value length
const char* const kStreamName = "properties";

// Appends the next `length` bytes of the properties stream to `bytes`,
// which holds the stream up to where they start; false unless the stream
// holds all of them.
bool appendFromStream(const aafcfb::Storage& storage, std::size_t length, std::vector<aafUInt8>& bytes) {
  const std::size_t start = bytes.size();
  bytes.resize(start + length);
  aafUInt32 read = 0;
  return AAFRESULT_SUCCEEDED(storage.readStreamAt(kStreamName, start, static_cast<aafUInt32>(length),
                                                  bytes.data() + start, read)) &&
         read == length;
}

}  // namespace

const StoredProperty* PropertiesStream::find(aafUInt16 pid) const {
  auto it = std::lower_bound(properties.begin(), properties.end(), pid,
                             [](const StoredProperty& p, aafUInt16 key) { return p.pid < key; });
  return it != properties.end() && it->pid == pid ? &*it : nullptr;
}

HRESULT readPropertiesStream(const aafcfb::Storage& storage, PropertiesStream& out) {
  // The header, then the index, then (once they account for the stream
  // exactly) the values: each byte of the stream is read once.
  aafUInt64 size = 0;
  auto bytes = std::make_shared<std::vector<aafUInt8>>();
  if (AAFRESULT_FAILED(storage.streamSize(kStreamName, size)) || !appendFromStream(storage, kHeaderBytes, *bytes)) {
    return AAFRESULT_BAD_PROP;
  }
  if ((*bytes)[0] != kLittleEndian) return AAFRESULT_INVALID_BYTEORDER;
  const aafUInt16 count = readU16(bytes->data() + 2);
  if (!appendFromStream(storage, count * kIndexEntryBytes, *bytes)) return AAFRESULT_BAD_PROP;

  ByteReader reader(bytes->data() + kHeaderBytes, count * kIndexEntryBytes);
  std::vector<StoredProperty> props;
  props.reserve(count);
  aafUInt64 valueOffset = bytes->size();
  for (aafUInt16 i = 0; i < count; ++i) {
    StoredProperty prop;
    reader.u16(prop.pid);
    reader.u16(prop.form);
    reader.u16(prop.length);
    prop.offset = static_cast<aafUInt32>(valueOffset);
    valueOffset += prop.length;
    if (prop.pid != kPidObjClass) props.push_back(prop);
  }
  // The values follow one another to the end of the stream: bytes left over
  // or missing mean the count or a length is wrong, and every value read
  // would be taken from the wrong place.
  if (valueOffset != size) return AAFRESULT_BAD_PROP;
  std::sort(props.begin(), props.end(), [](const StoredProperty& a, const StoredProperty& b) { return a.pid < b.pid; });
  for (std::size_t i = 1; i < props.size(); ++i) {
    if (props[i].pid == props[i - 1].pid) return AAFRESULT_BAD_PROP;
  }
  if (!appendFromStream(storage, static_cast<std::size_t>(size - bytes->size()), *bytes)) return AAFRESULT_BAD_PROP;
  out.bytes = std::move(bytes);
  out.properties = std::move(props);
  return AAFRESULT_SUCCESS;
}

}  // namespace aafstored
