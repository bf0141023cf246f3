/*
 * Decodes the root's referenced-properties table into pid paths, and single weak-reference values,
 * checking each against its declared counts and sizes.
 */
#include "ReferencedProperties.h"

#include <cstring>

#include "AAFResult.h"
#include "ByteReader.h"
#include "IndexStreams.h"

namespace aafstored {

HRESULT parseWeakReference(const aafUInt8* bytes, std::size_t size, WeakReference& out) {
  ByteReader reader(bytes, size);
  out = WeakReference{};
  if (!reader.u16(out.tag) || !reader.u16(out.keyPid) || !reader.u8(out.keySize)) return AAFRESULT_BAD_PROP;
  // The key must take exactly the bytes left after its five-byte head, so extra or missing bytes
  // are refused.
  if (!isValidKeySize(out.keySize) || reader.remaining() != out.keySize) return AAFRESULT_BAD_PROP;
  std::memcpy(out.key, reader.current(), out.keySize);
  return AAFRESULT_SUCCESS;
}

HRESULT ReferencedProperties::parse(const std::vector<aafUInt8>& bytes) {
  ByteReader reader(bytes.data(), bytes.size());
  aafUInt8 byteOrder = 0;
  aafUInt16 pathCount = 0;
  aafUInt32 entryCount = 0;
  if (!reader.u8(byteOrder) || !reader.u16(pathCount) || !reader.u32(entryCount)) return AAFRESULT_BAD_PROP;
  if (byteOrder != 0x4c) return AAFRESULT_INVALID_BYTEORDER;
  // Each entry is one u16, so 7 bytes left allow at most 3 entries; this keeps the unchecked reads
  // below in range.
  if (reader.remaining() / 2 < entryCount) return AAFRESULT_BAD_PROP;
  paths_.clear();
  std::vector<aafUInt16> current;
  for (aafUInt32 i = 0; i < entryCount; ++i) {
    aafUInt16 pid = 0;
    reader.u16(pid);
    // A zero pid ends a path: entries 5, 7, 0, 9, 0 give paths {5, 7} and {9}, and pathCount must
    // then be 2.
    if (pid == 0) {
      paths_.push_back(std::move(current));
      current.clear();
    } else {
      current.push_back(pid);
    }
  }
  if (!current.empty() || paths_.size() != pathCount) return AAFRESULT_BAD_PROP;
  return AAFRESULT_SUCCESS;
}

}  // namespace aafstored
