#include "IndexStreams.h"

#include <algorithm>

#include "AAFResult.h"
#include "ByteReader.h"

namespace aafstored {

namespace {

// Count, next free key and last free key, common to strong vectors and sets.
bool readStrongHeader(ByteReader& reader, aafUInt32& count) {
  aafUInt32 nextFree = 0, lastFree = 0;
  return reader.u32(count) && reader.u32(nextFree) && reader.u32(lastFree);
}

// Each element has a storage of its own. An index naming one storage twice
// would have a walk visit it twice, and a chain of such collections would
// make the walk's time grow exponentially with the chain's length.
bool namesAStorageTwice(std::vector<aafUInt32> localKeys) {
  std::sort(localKeys.begin(), localKeys.end());
  return std::adjacent_find(localKeys.begin(), localKeys.end()) != localKeys.end();
}

}  // namespace

HRESULT parseStrongVectorIndex(const std::vector<aafUInt8>& bytes, StrongCollectionIndex& out) {
  ByteReader reader(bytes.data(), bytes.size());
  aafUInt32 count = 0;
  if (!readStrongHeader(reader, count)) return AAFRESULT_BAD_PROP;
  if (reader.remaining() / 4 < count) return AAFRESULT_BAD_PROP;
  out = StrongCollectionIndex{};
  out.localKeys.resize(count);
  for (aafUInt32& key : out.localKeys) reader.u32(key);
  return namesAStorageTwice(out.localKeys) ? AAFRESULT_BAD_PROP : AAFRESULT_SUCCESS;
}

HRESULT parseStrongSetIndex(const std::vector<aafUInt8>& bytes, StrongCollectionIndex& out) {
  ByteReader reader(bytes.data(), bytes.size());
  aafUInt32 count = 0;
  aafUInt16 keyPid = 0;
  aafUInt8 keySize = 0;
  if (!readStrongHeader(reader, count) || !reader.u16(keyPid) || !reader.u8(keySize)) return AAFRESULT_BAD_PROP;
  if (!isValidKeySize(keySize)) return AAFRESULT_BAD_PROP;
  const std::size_t entrySize = 8 + std::size_t(keySize);
  if (reader.remaining() / entrySize < count) return AAFRESULT_BAD_PROP;
  out = StrongCollectionIndex{};
  out.keyPid = keyPid;
  out.keySize = keySize;
  out.localKeys.resize(count);
  out.keys.resize(std::size_t(count) * keySize);
  for (aafUInt32 i = 0; i < count; ++i) {
    aafUInt32 referenceCount = 0;
    reader.u32(out.localKeys[i]);
    reader.u32(referenceCount);
    std::copy(reader.current(), reader.current() + keySize, out.keys.begin() + std::size_t(i) * keySize);
    reader.skip(keySize);
  }
  return namesAStorageTwice(out.localKeys) ? AAFRESULT_BAD_PROP : AAFRESULT_SUCCESS;
}

HRESULT parseWeakCollectionIndex(const std::vector<aafUInt8>& bytes, WeakCollectionIndex& out) {
  ByteReader reader(bytes.data(), bytes.size());
  aafUInt32 count = 0;
  out = WeakCollectionIndex{};
  if (!reader.u32(count) || !reader.u16(out.tag) || !reader.u16(out.keyPid) || !reader.u8(out.keySize))
    return AAFRESULT_BAD_PROP;
  if (!isValidKeySize(out.keySize)) return AAFRESULT_BAD_PROP;
  if (reader.remaining() / out.keySize < count) return AAFRESULT_BAD_PROP;
  out.keys.assign(reader.current(), reader.current() + std::size_t(count) * out.keySize);
  return AAFRESULT_SUCCESS;
}

}  // namespace aafstored
