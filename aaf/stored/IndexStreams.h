// Index streams of strong- and weak-reference vectors and sets.
#pragma once

#include <vector>

#include "AAFTypes.h"

namespace aafstored {

struct StrongCollectionIndex {
  // Local keys of the elements, in the order of the index.
  std::vector<aafUInt32> localKeys;
  // Sets only: the pid of the key property, the key size and the keys
  // (keySize bytes each, in index order).
  aafUInt16 keyPid = 0;
  aafUInt8 keySize = 0;
  std::vector<aafUInt8> keys;

  const aafUInt8* key(std::size_t i) const { return keys.data() + i * keySize; }
};

struct WeakCollectionIndex {
  aafUInt16 tag = 0;
  aafUInt16 keyPid = 0;
  aafUInt8 keySize = 0;
  std::vector<aafUInt8> keys;  // keySize bytes per element, in element order

  std::size_t count() const { return keySize ? keys.size() / keySize : 0; }
  const aafUInt8* key(std::size_t i) const { return keys.data() + i * keySize; }
};

// Each returns AAFRESULT_BAD_PROP when the stream is shorter than its count
// says, a key size is neither 16 nor 32, or (strong references) a local key
// occurs twice.
HRESULT parseStrongVectorIndex(const std::vector<aafUInt8>& bytes, StrongCollectionIndex& out);
HRESULT parseStrongSetIndex(const std::vector<aafUInt8>& bytes, StrongCollectionIndex& out);
HRESULT parseWeakCollectionIndex(const std::vector<aafUInt8>& bytes, WeakCollectionIndex& out);

// Whether a key size is one the format uses (AUID or MobID).
inline bool isValidKeySize(aafUInt32 size) { return size == 16 || size == 32; }

}  // namespace aafstored
