/*
 * Builds storage and stream names from a property's name and its pid in lower-case hex, shortening
 * the name in the middle so that the base name fits the given limit.
 */
#include "StorageNames.h"

namespace aafwriter {

namespace {
std::u16string lowerHex(aafUInt32 v) {
  static const char16_t kDigits[] = u"0123456789abcdef";
  std::u16string out;
  do {
    out.insert(out.begin(), kDigits[v & 0xf]);
    v >>= 4;
  } while (v != 0);
  return out;
}
}  // namespace

std::u16string baseName(const std::u16string& propertyName, aafUInt16 pid, std::size_t limit) {
  const std::u16string hex = lowerHex(pid);
  if (propertyName.size() + 1 + hex.size() <= limit) return propertyName + u'-' + hex;
  // Keep both ends of the name around a '-' so that the whole fits.
  const std::size_t room = limit - hex.size() - 1;
  const std::size_t head = room / 2;
  const std::size_t tail = room - head - 1;
  return propertyName.substr(0, head) + u'-' + propertyName.substr(propertyName.size() - tail) + u'-' + hex;
}

std::u16string elementName(const std::u16string& base, aafUInt32 localKey) {
  return base + u'{' + lowerHex(localKey) + u'}';
}

std::u16string indexName(const std::u16string& base) { return base + u" index"; }

}  // namespace aafwriter
