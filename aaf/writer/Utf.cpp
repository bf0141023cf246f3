/*
 * Decodes UTF-8 strictly into UTF-16, rejecting bad or truncated sequences, overlong forms,
 * surrogates and values above U+10FFFF, and leaves UTF-16 to UTF-8 conversion to aafmodel.
 */
#include "Utf.h"

#include "ComposeError.h"
#include "Utf8.h"

namespace aafwriter {

namespace {

// Appends the UTF-16 form of one code point (below 0x110000).
void appendUtf16(std::u16string& out, char32_t c) {
  if (c < 0x10000) {
    out.push_back(static_cast<char16_t>(c));
  } else {
    c -= 0x10000;
    out.push_back(static_cast<char16_t>(0xd800 + (c >> 10)));
    out.push_back(static_cast<char16_t>(0xdc00 + (c & 0x3ff)));
  }
}

}  // namespace

std::u16string utf16FromUtf8(std::string_view text) {
  std::u16string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const unsigned char lead = static_cast<unsigned char>(text[i]);
    int extra = lead < 0x80             ? 0
                : (lead & 0xe0) == 0xc0 ? 1
                : (lead & 0xf0) == 0xe0 ? 2
                : (lead & 0xf8) == 0xf0 ? 3
                                        : -1;
    // A continuation byte, or 0xf8 and above, as lead gives -1; the sequence's last byte at i +
    // extra must lie inside the text.
    if (extra < 0 || i + static_cast<std::size_t>(extra) >= text.size()) {
      throw ComposeError("malformed UTF-8 at byte " + std::to_string(i));
    }
    // The mask keeps the lead's payload bits (0x1f, 0x0f or 0x07): "é" (c3 a9) gives 0x03, then
    // 0x03 << 6 | 0x29 = 0xe9.
    char32_t c = extra == 0 ? lead : lead & (0x3f >> extra);
    for (int k = 1; k <= extra; ++k) {
      const unsigned char next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xc0) != 0x80) throw ComposeError("malformed UTF-8 at byte " + std::to_string(i));
      c = c << 6 | (next & 0x3f);
    }
    static const char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
    // Each length has a smallest value it may encode, so c0 80, which decodes to 0, is rejected as
    // overlong.
    if (c < kSmallest[extra] || c > 0x10ffff || (c >= 0xd800 && c <= 0xdfff)) {
      throw ComposeError("malformed UTF-8 at byte " + std::to_string(i));
    }
    appendUtf16(out, c);
    i += extra + 1;
  }
  return out;
}

std::string utf8FromUtf16(std::u16string_view text) { return aafmodel::utf16ToUtf8(text.data(), text.size()); }

}  // namespace aafwriter
