#include "StoredForm.h"

#include <cstdio>

#include "Utf8.h"

namespace aafstored {

bool decodeStoredName(const aafUInt8* bytes, std::size_t size, std::string& name) {
  name.clear();
  if (size < 2 || size % 2 != 0) return false;
  for (std::size_t i = 0; i + 1 < size; i += 2) {
    aafUInt32 unit = bytes[i] | bytes[i + 1] << 8;
    if (unit == 0) return i + 2 == size && !name.empty();
    // Compound-file names hold UTF-16 characters; the compound-file layer
    // takes them as UTF-8. Surrogates never occur in AAF names.
    aafmodel::appendUtf8(name, unit);
  }
  return false;
}

std::string indexStreamName(const std::string& collection) { return collection + " index"; }

std::string elementStorageName(const std::string& collection, aafUInt32 localKey) {
  char key[16];
  std::snprintf(key, sizeof key, "{%x}", localKey);
  return collection + key;
}

}  // namespace aafstored
