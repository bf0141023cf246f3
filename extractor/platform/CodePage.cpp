/*
 * Converts between UTF-8 and UTF-16 by hand. utf8ToUtf16 classifies each lead byte, checks its
 * continuation bytes against the ranges secondByteRange allows, and emits one unit or a surrogate
 * pair through appendCodePoint. utf16ToUtf8 joins valid surrogate pairs and encodes each code
 * point with appendUtf8. Invalid input never stops conversion: it becomes U+FFFD going to UTF-16
 * and '?' going to UTF-8.
 */
#include "CodePage.h"

namespace {

constexpr unsigned short kReplacementCharacter = 0xFFFD;
constexpr char kDefaultCharacter = '?';

bool isContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The accepted range of the second byte of a multi-byte sequence, which rules
// out overlong forms, surrogates and values above U+10FFFF.
void secondByteRange(unsigned char lead, unsigned char& low, unsigned char& high) {
  low = 0x80;
  high = 0xBF;
  // Example: lead 0xE0 accepts only 0xA0 to 0xBF as its second byte, so E0 80 80, an overlong
  // zero, fails at its first continuation.
  if (lead == 0xE0) low = 0xA0;
  if (lead == 0xED) high = 0x9F;
  if (lead == 0xF0) low = 0x90;
  if (lead == 0xF4) high = 0x8F;
}

void appendCodePoint(WideText& out, unsigned long codePoint) {
  // Below U+10000 one unit is enough; above it, the value less 0x10000 is split into ten high and
  // ten low bits. Example: U+1F600 gives 0xF600, so 0xD83D then 0xDE00.
  if (codePoint < 0x10000) {
    out.push_back(static_cast<unsigned short>(codePoint));
    return;
  }
  codePoint -= 0x10000;
  out.push_back(static_cast<unsigned short>(0xD800 + (codePoint >> 10)));
  out.push_back(static_cast<unsigned short>(0xDC00 + (codePoint & 0x3FF)));
}

void appendUtf8(std::string& out, unsigned long codePoint) {
  // Chooses one to four bytes by the code point's size; the callers here pass no value above
  // U+10FFFF.
  if (codePoint < 0x80) {
    out.push_back(static_cast<char>(codePoint));
  } else if (codePoint < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (codePoint >> 6)));
    out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
  } else if (codePoint < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (codePoint >> 12)));
    out.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (codePoint >> 18)));
    out.push_back(static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
  }
}

}  // namespace

WideText utf8ToUtf16(const char* text, size_t length) {
  WideText out;
  // One unit per byte is the most the output needs, since only four-byte sequences yield two
  // units.
  out.reserve(length);
  const unsigned char* bytes = reinterpret_cast<const unsigned char*>(text);
  size_t i = 0;
  while (i < length) {
    unsigned char lead = bytes[i];
    if (lead < 0x80) {
      out.push_back(lead);
      ++i;
      continue;
    }
    size_t needed;
    unsigned long codePoint;
    // 0xC0 and 0xC1 could only start overlong forms and 0xF5 and above would exceed U+10FFFF, so
    // they fall to the invalid branch along with stray continuation bytes.
    if (lead >= 0xC2 && lead <= 0xDF) {
      needed = 1;
      codePoint = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      needed = 2;
      codePoint = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      needed = 3;
      codePoint = lead & 0x07;
    } else {
      out.push_back(kReplacementCharacter);
      ++i;
      continue;
    }
    // Take the continuation bytes one by one; a byte that does not fit ends
    // the sequence, which then counts as one invalid character, and decoding
    // goes on at that byte.
    unsigned char low, high;
    secondByteRange(lead, low, high);
    size_t taken = 0;
    // The bound on i + 1 + taken keeps a sequence cut off by the end of input from reading past
    // length.
    while (taken < needed && i + 1 + taken < length) {
      unsigned char next = bytes[i + 1 + taken];
      bool fits = taken == 0 ? (next >= low && next <= high) : isContinuation(next);
      if (!fits) break;
      codePoint = (codePoint << 6) | (next & 0x3F);
      ++taken;
    }
    if (taken == needed) {
      appendCodePoint(out, codePoint);
    } else {
      out.push_back(kReplacementCharacter);
    }
    // Example: E2 82 41 takes one continuation, stops at 0x41, emits U+FFFD and resumes at 0x41,
    // which then decodes as 'A'.
    i += 1 + taken;
  }
  return out;
}

std::string utf16ToUtf8(const unsigned short* text, size_t length) {
  std::string out;
  out.reserve(length);
  for (size_t i = 0; i < length; ++i) {
    unsigned short unit = text[i];
    // A high surrogate counts as a pair only when a low surrogate follows; the pair consumes both
    // units.
    if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < length && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
      unsigned long codePoint = 0x10000 + ((static_cast<unsigned long>(unit) - 0xD800) << 10) + (text[i + 1] - 0xDC00);
      appendUtf8(out, codePoint);
      ++i;
    } else if (unit >= 0xD800 && unit <= 0xDFFF) {
      out.push_back(kDefaultCharacter);
    } else {
      appendUtf8(out, unit);
    }
  }
  return out;
}
