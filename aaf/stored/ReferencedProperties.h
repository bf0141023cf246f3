// The root stream "referenced properties": the paths of pids from the root
// object to the sets that weak references point into.
#pragma once

#include <vector>

#include "AAFTypes.h"

namespace aafstored {

struct WeakReference {
  aafUInt16 tag = 0;
  aafUInt16 keyPid = 0;
  aafUInt8 keySize = 0;
  aafUInt8 key[32] = {};
};

// Decodes the stored bytes of a single weak reference (tag, key pid, key
// size, key). AAFRESULT_BAD_PROP when they do not fit.
HRESULT parseWeakReference(const aafUInt8* bytes, std::size_t size, WeakReference& out);

class ReferencedProperties {
 public:
  // AAFRESULT_BAD_PROP when the stream is malformed.
  HRESULT parse(const std::vector<aafUInt8>& bytes);
  // The path of a tag, or null when the table has no such entry.
  const std::vector<aafUInt16>* path(aafUInt16 tag) const {
    return tag < paths_.size() ? &paths_[tag] : nullptr;
  }

 private:
  std::vector<std::vector<aafUInt16>> paths_;
};

}  // namespace aafstored
