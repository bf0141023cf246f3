/*
 * Escaping runs in two steps: xmlEscaped turns the five reserved characters into entities, then
 * xmlCharactersOnly replaces what XML cannot hold. writeEscapedWide chains both, and
 * writeEscapedAnsi widens narrow text first.
 */
#include "DocumentEscaping.h"

#include "DocumentOutput.h"
#include "TextUtils.h"

namespace {

const char* entityOf(unsigned short unit) {
  switch (unit) {
    case '&':
      return "&amp;";
    case '<':
      return "&lt;";
    case '>':
      return "&gt;";
    case '"':
      return "&quot;";
    case '\'':
      return "&apos;";
    default:
      return nullptr;
  }
}

constexpr unsigned short kReplacementCharacter = 0xFFFD;

bool isHighSurrogate(unsigned short unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool isLowSurrogate(unsigned short unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// A character XML can hold, for a unit that is not part of a surrogate
// pair: tab, line feed, carriage return, and U+0020 to U+FFFD outside the
// surrogates.
bool isXmlCharacter(unsigned short unit) {
  // Below U+0020 only tab, line feed and carriage return pass; U+0007, for example, fails and
  // becomes U+FFFD.
  if (unit < 0x20) return unit == 0x09 || unit == 0x0A || unit == 0x0D;
  return (unit < 0xD800 || unit > 0xDFFF) && unit != 0xFFFE && unit != 0xFFFF;
}

}  // namespace

WideText xmlEscaped(const unsigned short* text) {
  WideText escaped;
  for (const unsigned short* unit = text; *unit; ++unit) {
    const char* entity = entityOf(*unit);
    if (!entity) {
      escaped.push_back(*unit);
      continue;
    }
    for (const char* c = entity; *c; ++c) escaped.push_back(static_cast<unsigned short>(*c));
  }
  return escaped;
}

WideText xmlCharactersOnly(WideText text) {
  for (size_t i = 0; i < text.size(); ++i) {
    // A valid pair is kept by skipping over its low half. A lone high surrogate, or a low one with
    // no high before it, fails isXmlCharacter and is replaced.
    if (isHighSurrogate(text[i]) && i + 1 < text.size() && isLowSurrogate(text[i + 1])) {
      ++i;
    } else if (!isXmlCharacter(text[i])) {
      text[i] = kReplacementCharacter;
    }
  }
  return text;
}

void writeEscapedWide(FILE* file, const unsigned short* text) {
  if (!file || !text) return;
  // Escaping runs first; the entities it adds are plain ASCII, so the character check leaves them
  // unchanged.
  writeWide(file, xmlCharactersOnly(xmlEscaped(text)).c_str());
}

void writeEscapedAnsi(FILE* file, const char* text) {
  if (!text) return;
  writeEscapedWide(file, wideFromAnsi(text).c_str());
}
