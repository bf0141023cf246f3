// UTF-8 and UTF-16 conversions for descriptions and storage names.
#pragma once

#include <string>
#include <string_view>

namespace aafwriter {

// Strict UTF-8 to UTF-16; throws ComposeError on malformed input.
std::u16string utf16FromUtf8(std::string_view text);

// UTF-16 to UTF-8 for messages and names; an unpaired surrogate becomes U+FFFD.
std::string utf8FromUtf16(std::u16string_view text);

}  // namespace aafwriter
