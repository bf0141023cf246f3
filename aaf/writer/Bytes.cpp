/*
 * Appends AUIDs in stored byte order and zero-terminated UTF-16LE texts to a byte buffer.
 */
#include "Bytes.h"

#include "Auid.h"

namespace aafwriter {

void putAuid(Bytes& out, const aafUID_t& id) {
  aafUInt8 raw[16];
  aafmodel::auidToBytes(id, raw);
  out.insert(out.end(), raw, raw + 16);
}

void putUtf16z(Bytes& out, std::u16string_view text) {
  for (char16_t unit : text) putU16(out, unit);
  putU16(out, 0);
}

}  // namespace aafwriter
