#include "PropertiesStream.h"

#include <algorithm>

#include "AAFResult.h"
#include "ByteReader.h"
#include "StoredForm.h"

namespace aafstored {

namespace {
constexpr aafUInt8 kLittleEndian = 0x4c;
}

const StoredProperty* PropertiesStream::find(aafUInt16 pid) const {
  auto it = std::lower_bound(properties.begin(), properties.end(), pid,
                             [](const StoredProperty& p, aafUInt16 key) { return p.pid < key; });
  return it != properties.end() && it->pid == pid ? &*it : nullptr;
}

HRESULT parsePropertiesStream(std::shared_ptr<const std::vector<aafUInt8>> bytes, PropertiesStream& out) {
  ByteReader reader(bytes->data(), bytes->size());
  aafUInt8 byteOrder = 0, version = 0;
  aafUInt16 count = 0;
  if (!reader.u8(byteOrder) || !reader.u8(version) || !reader.u16(count)) return AAFRESULT_BAD_PROP;
  if (byteOrder != kLittleEndian) return AAFRESULT_INVALID_BYTEORDER;
  if (reader.remaining() < std::size_t(count) * 6) return AAFRESULT_BAD_PROP;

  std::vector<StoredProperty> props;
  props.reserve(count);
  std::size_t valueOffset = 4 + std::size_t(count) * 6;
  for (aafUInt16 i = 0; i < count; ++i) {
    StoredProperty prop;
    reader.u16(prop.pid);
    reader.u16(prop.form);
    reader.u16(prop.length);
    if (valueOffset + prop.length > bytes->size()) return AAFRESULT_BAD_PROP;
    prop.offset = static_cast<aafUInt32>(valueOffset);
    valueOffset += prop.length;
    if (prop.pid != kPidObjClass) props.push_back(prop);
  }
  // The values follow one another to the end of the stream: bytes left over
  // mean the count or a length is wrong, and every value read would be
  // taken from the wrong place.
  if (valueOffset != bytes->size()) return AAFRESULT_BAD_PROP;
  std::sort(props.begin(), props.end(), [](const StoredProperty& a, const StoredProperty& b) { return a.pid < b.pid; });
  for (std::size_t i = 1; i < props.size(); ++i) {
    if (props[i].pid == props[i - 1].pid) return AAFRESULT_BAD_PROP;
  }
  out.bytes = std::move(bytes);
  out.properties = std::move(props);
  return AAFRESULT_SUCCESS;
}

}  // namespace aafstored
