/*
 * Conversions go through utf8ToUtf16 and utf16ToUtf8. The buffer-filling forms convert the
 * terminator too, so their results are terminated texts for the copy, append and compare helpers,
 * while the owned-string forms leave it out and turn null into an empty text. The case-blind
 * comparisons decode the narrow sides first and then lower-case both unit by unit; the plain
 * comparisons compare units as unsigned numbers. The copy and append helpers are built on
 * wideCopy, which moves the terminator along with the text.
 */
#include "TextUtils.h"

#include <cstring>
#include <cwctype>
#include <vector>

#include "platform/CodePage.h"

namespace {

// Converts narrow text with its terminator.
WideText convertWithTerminator(const char* text) { return utf8ToUtf16(text, std::strlen(text) + 1); }

// Only the sign of the comparison is returned, never a difference.
int compareUnits(unsigned long a, unsigned long b) { return a < b ? -1 : (a > b ? 1 : 0); }

// Compares two UTF-16 texts unit by unit after lower-casing each unit.
int compareNoCase(const unsigned short* a, const unsigned short* b) {
  for (size_t i = 0;; ++i) {
    unsigned long left = static_cast<unsigned long>(std::towlower(a[i]));
    unsigned long right = static_cast<unsigned long>(std::towlower(b[i]));
    if (left != right) return compareUnits(left, right);
    // This is reached only when both units are equal, so a terminator here ends both texts; a
    // shorter text meets its terminator first, and 0 lower-cases to 0, which sorts before any
    // other unit.
    if (a[i] == 0) return 0;
  }
}

}  // namespace

size_t wideLength(const unsigned short* text) {
  size_t length = 0;
  while (text[length] != 0) ++length;
  return length;
}

unsigned short* ansiToWide(unsigned short* out, const char* text) {
  if (!out || !text) return nullptr;
  WideText converted = convertWithTerminator(text);
  std::memcpy(out, converted.data(), converted.size() * sizeof(unsigned short));
  return out;
}

int ansiToWideN(unsigned short* out, int capacity, const char* text) {
  WideText converted = convertWithTerminator(text);
  // The whole text is converted before the capacity check, so a text that does not fit leaves out
  // untouched: "abc" with capacity 3 needs 4 units and returns 0.
  if (capacity <= 0 || converted.size() > static_cast<size_t>(capacity)) return 0;
  std::memcpy(out, converted.data(), converted.size() * sizeof(unsigned short));
  return static_cast<int>(converted.size());
}

int wideToAnsi(char* out, int capacity, const unsigned short* text) {
  std::string converted = utf16ToUtf8(text, wideLength(text) + 1);
  if (capacity <= 0 || converted.size() > static_cast<size_t>(capacity)) return 0;
  std::memcpy(out, converted.data(), converted.size());
  return static_cast<int>(converted.size());
}

void wideCopy(unsigned short* destination, const unsigned short* source) {
  // memmove allows source and destination to overlap; the terminator is copied as well.
  std::memmove(destination, source, (wideLength(source) + 1) * sizeof(unsigned short));
}

void wideCopyChecked(unsigned short* destination, const unsigned short* source) { wideCopy(destination, source); }

void wideCopyFromAnsi(unsigned short* destination, const char* text) {
  std::vector<unsigned short> converted(std::strlen(text) + 1, 0);
  ansiToWideN(converted.data(), static_cast<int>(converted.size()), text);
  wideCopy(destination, converted.data());
}

char* ansiCopyFromWide(char* destination, const unsigned short* text) {
  // One UTF-16 unit takes at most three bytes of UTF-8 (a surrogate pair
  // takes four for its two units).
  std::vector<char> converted(3 * wideLength(text) + 1, 0);
  wideToAnsi(converted.data(), static_cast<int>(converted.size()), text);
  std::strcpy(destination, converted.data());
  return destination;
}

unsigned short* wideCopyPadded(unsigned short* destination, const unsigned short* source, size_t n) {
  size_t i = 0;
  for (; i < n && source[i] != 0; ++i) destination[i] = source[i];
  for (; i < n; ++i) destination[i] = 0;
  return destination;
}

int wideCompare(const unsigned short* a, const unsigned short* b) {
  for (size_t i = 0;; ++i) {
    if (a[i] != b[i]) return compareUnits(a[i], b[i]);
    if (a[i] == 0) return 0;
  }
}

int ansiWideCompare(const char* text, const unsigned short* wide) {
  WideText converted = convertWithTerminator(text);
  return wideCompare(converted.c_str(), wide);
}

int wideAnsiCompareNoCase(const unsigned short* wide, const char* text) {
  WideText converted = convertWithTerminator(text);
  return compareNoCase(wide, converted.c_str());
}

int ansiCompareNoCase(const char* a, const char* b) {
  WideText left = convertWithTerminator(a);
  WideText right = convertWithTerminator(b);
  return compareNoCase(left.c_str(), right.c_str());
}

void wideAppend(unsigned short* destination, const unsigned short* source) {
  // Writing starts at the destination's terminator and overwrites it, so destination must already
  // be terminated.
  wideCopy(destination + wideLength(destination), source);
}

unsigned short* wideAppendAnsi(unsigned short* destination, const char* text) {
  WideText converted = convertWithTerminator(text);
  wideAppend(destination, converted.c_str());
  return destination;
}

WideText wideFromAnsi(const char* text) {
  if (!text) return WideText();
  // Only strlen bytes are converted, with no terminator, because the owned string keeps its own.
  return utf8ToUtf16(text, std::strlen(text));
}

std::string ansiFromWide(const unsigned short* text) {
  if (!text) return std::string();
  return utf16ToUtf8(text, wideLength(text));
}

WideText wideFromUtf16le(const char* bytes, size_t size) {
  WideText units;
  units.reserve(size / 2);
  // The condition i + 1 < size stops before an odd last byte: the bytes 41 00 42 give the single
  // unit 0x0041.
  for (size_t i = 0; i + 1 < size; i += 2) {
    const auto low = static_cast<unsigned char>(bytes[i]);
    const auto high = static_cast<unsigned char>(bytes[i + 1]);
    units.push_back(static_cast<unsigned short>(low | (high << 8)));
  }
  return units;
}
