// The name getters of the interfaces: buffer length in bytes with the
// two-byte terminator, and copying into a caller's buffer.
#pragma once

#include <string>

#include "AAFResult.h"

namespace aafcom {

inline HRESULT nameBufLen(const std::u16string& name, aafUInt32* size) {
  if (!size) return AAFRESULT_NULL_PARAM;
  *size = static_cast<aafUInt32>((name.size() + 1) * sizeof(aafCharacter));
  return AAFRESULT_SUCCESS;
}

inline HRESULT copyName(const std::u16string& name, aafCharacter* buffer, aafUInt32 bufSize) {
  if (!buffer) return AAFRESULT_NULL_PARAM;
  if (bufSize < (name.size() + 1) * sizeof(aafCharacter)) return AAFRESULT_SMALLBUF;
  for (std::size_t i = 0; i < name.size(); ++i) buffer[i] = name[i];
  buffer[name.size()] = 0;
  return AAFRESULT_SUCCESS;
}

}  // namespace aafcom
