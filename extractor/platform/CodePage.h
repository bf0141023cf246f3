// Conversion between narrow text in the thread code page and UTF-16. On
// Linux the thread code page is UTF-8: invalid UTF-8 becomes U+FFFD, and an
// unpaired surrogate becomes "?" (the default character).
#pragma once

#include <cstddef>
#include <string>

#include "TextUtils.h"

// Decodes length bytes of UTF-8 (embedded zeros are kept as zero units).
WideText utf8ToUtf16(const char* text, size_t length);

// Encodes length units of UTF-16 as UTF-8.
std::string utf16ToUtf8(const unsigned short* text, size_t length);
