// Little-endian byte output for property values, index streams and keys.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "AAFTypes.h"

namespace aafwriter {

using Bytes = std::vector<aafUInt8>;

inline void putU8(Bytes& out, std::uint64_t v) { out.push_back(static_cast<aafUInt8>(v)); }
inline void putLE(Bytes& out, std::uint64_t v, unsigned size) {
  for (unsigned i = 0; i < size; ++i) out.push_back(static_cast<aafUInt8>(v >> (8 * i)));
}
inline void putU16(Bytes& out, std::uint64_t v) { putLE(out, v, 2); }
inline void putU32(Bytes& out, std::uint64_t v) { putLE(out, v, 4); }

// An AUID as stored: Data1 to Data3 little-endian, Data4 as is.
void putAuid(Bytes& out, const aafUID_t& id);

// UTF-16LE code units followed by a 0x0000 terminator.
void putUtf16z(Bytes& out, std::u16string_view text);

}  // namespace aafwriter
