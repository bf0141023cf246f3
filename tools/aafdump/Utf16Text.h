// Conversion between UTF-8 and the UTF-16 code units (aafCharacter) of the
// AAF interfaces. Invalid UTF-8 and unpaired surrogates become U+FFFD.
#pragma once

#include <cstddef>
#include <string>

#include "AAFTypes.h"

typedef std::basic_string<aafCharacter> Utf16String;

// The units up to the first zero unit, or all of them when there is none.
std::string utf16ToUtf8(const aafCharacter* units, std::size_t count);

Utf16String utf8ToUtf16(const std::string& text);
