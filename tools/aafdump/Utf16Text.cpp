/*
 * Converts between UTF-16 code units and UTF-8 one code point at a time. utf16ToUtf8 pairs
 * surrogates and encodes each code point with appendUtf8. utf8ToUtf16 decodes each sequence with
 * decodeUtf8 and encodes the result with appendUtf16. Anything that does not form a valid code
 * point becomes U+FFFD, and the conversion carries on.
 */
#include "Utf16Text.h"

namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool isHighSurrogate(char32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool isLowSurrogate(char32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

void appendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

void appendUtf16(Utf16String& out, char32_t cp) {
  if (cp < 0x10000) {
    out += static_cast<aafCharacter>(cp);
  } else {
    // Example: U+1F600 minus 0x10000 is 0xF600, which gives the units 0xD83D then 0xDE00.
    cp -= 0x10000;
    out += static_cast<aafCharacter>(0xD800 + (cp >> 10));
    out += static_cast<aafCharacter>(0xDC00 + (cp & 0x3FF));
  }
}

// Decodes one UTF-8 sequence at text[i], advancing i; a malformed, overlong
// or surrogate sequence gives U+FFFD and skips only its first byte.
char32_t decodeUtf8(const std::string& text, std::size_t& i) {
  const auto lead = static_cast<unsigned char>(text[i++]);
  if (lead < 0x80) return lead;
  int trailing;
  char32_t cp;
  char32_t minimum;
  if ((lead & 0xE0) == 0xC0) {
    trailing = 1, cp = lead & 0x1F, minimum = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    trailing = 2, cp = lead & 0x0F, minimum = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    trailing = 3, cp = lead & 0x07, minimum = 0x10000;
  } else {
    return kReplacement;
  }
  std::size_t j = i;
  for (int k = 0; k < trailing; ++k, ++j) {
    if (j >= text.size() || (static_cast<unsigned char>(text[j]) & 0xC0) != 0x80) return kReplacement;
    cp = (cp << 6) | (static_cast<unsigned char>(text[j]) & 0x3F);
  }
  // Example: 0xC0 0x80 decodes to 0, which is below the 0x80 minimum, so it gives U+FFFD; the 0x80
  // is then read as a lead byte of its own and gives a second U+FFFD.
  if (cp < minimum || cp > 0x10FFFF || isHighSurrogate(cp) || isLowSurrogate(cp)) return kReplacement;
  i = j;
  return cp;
}

}  // namespace

std::string utf16ToUtf8(const aafCharacter* units, std::size_t count) {
  std::string out;
  out.reserve(count);
  for (std::size_t i = 0; i < count && units[i] != 0; ++i) {
    const char32_t unit = units[i];
    // Example: 0xD83D followed by 0xDE00 gives 0x10000 + (0x3D << 10) + 0x200 = U+1F600. A high
    // surrogate in the last unit, or one not followed by a low surrogate, falls to the next
    // branch.
    if (isHighSurrogate(unit) && i + 1 < count && isLowSurrogate(units[i + 1])) {
      appendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (units[i + 1] - 0xDC00));
      ++i;
    } else if (isHighSurrogate(unit) || isLowSurrogate(unit)) {
      appendUtf8(out, kReplacement);
    } else {
      appendUtf8(out, unit);
    }
  }
  return out;
}

Utf16String utf8ToUtf16(const std::string& text) {
  Utf16String out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) appendUtf16(out, decodeUtf8(text, i));
  return out;
}
