// UTF-8 encoding of code points, for names and paths handed to the file system.
#pragma once

#include <string>

namespace aafmodel {

void appendUtf8(std::string& out, char32_t codePoint);

// UTF-16 units to UTF-8; an unpaired surrogate becomes U+FFFD.
template <typename Unit>
std::string utf16ToUtf8(const Unit* units, std::size_t count) {
  std::string out;
  for (std::size_t i = 0; i < count; ++i) {
    char32_t c = static_cast<char16_t>(units[i]);
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < count && units[i + 1] >= 0xDC00 && units[i + 1] <= 0xDFFF) {
      c = 0x10000 + ((c - 0xD800) << 10) + (static_cast<char16_t>(units[i + 1]) - 0xDC00);
      ++i;
    } else if (c >= 0xD800 && c <= 0xDFFF) {
      c = 0xFFFD;
    }
    appendUtf8(out, c);
  }
  return out;
}

}  // namespace aafmodel
