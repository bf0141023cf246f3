// AUID helpers: compile-time parsing of the text form, the text form itself,
// raw-byte ordering and hashing.
#pragma once

#include <cstddef>
#include <cstring>
#include <functional>
#include <string>

#include "AAFTypes.h"

namespace aafmodel {

namespace detail {
constexpr unsigned hexDigit(char c) {
  return c >= '0' && c <= '9' ? unsigned(c - '0')
         : c >= 'a' && c <= 'f' ? unsigned(c - 'a' + 10)
         : c >= 'A' && c <= 'F' ? unsigned(c - 'A' + 10)
                                : throw "bad hex digit in AUID text";
}
constexpr unsigned hexValue(const char* s, int digits) {
  unsigned v = 0;
  for (int i = 0; i < digits; ++i) v = v * 16 + hexDigit(s[i]);
  return v;
}
}  // namespace detail

// Parses "dddddddd-dddd-dddd-dddd-dddddddddddd" (braces allowed around it).
constexpr aafUID_t auid(const char* text) {
  const char* s = text[0] == '{' ? text + 1 : text;
  aafUID_t id{};
  id.Data1 = detail::hexValue(s, 8);
  id.Data2 = static_cast<aafUInt16>(detail::hexValue(s + 9, 4));
  id.Data3 = static_cast<aafUInt16>(detail::hexValue(s + 14, 4));
  id.Data4[0] = static_cast<aafUInt8>(detail::hexValue(s + 19, 2));
  id.Data4[1] = static_cast<aafUInt8>(detail::hexValue(s + 21, 2));
  for (int i = 0; i < 6; ++i) id.Data4[2 + i] = static_cast<aafUInt8>(detail::hexValue(s + 24 + 2 * i, 2));
  return id;
}

// The AUID as it is stored on disk (Data1-3 little-endian, Data4 as is).
void auidToBytes(const aafUID_t& id, aafUInt8 out[16]);
aafUID_t auidFromBytes(const aafUInt8 bytes[16]);

// Lower-case text form without braces.
std::string auidText(const aafUID_t& id);

// Orders AUIDs by their stored bytes (memcmp), as sets are enumerated.
struct AuidLess {
  bool operator()(const aafUID_t& a, const aafUID_t& b) const;
};

struct AuidHash {
  std::size_t operator()(const aafUID_t& id) const;
};

}  // namespace aafmodel
