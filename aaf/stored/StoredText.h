// Decoding of stored UTF-16LE texts.
#pragma once

#include <string>
#include <vector>

#include "AAFTypes.h"

namespace aafstored {

// The text up to the first zero unit (or the end).
std::u16string decodeText(const aafUInt8* bytes, std::size_t size);

// Several zero-terminated texts stored back to back (enumeration element
// names, record member names); text after the last terminator is dropped.
std::vector<std::u16string> decodeTextList(const aafUInt8* bytes, std::size_t size);

}  // namespace aafstored
