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

void writeEscapedWide(FILE* file, const unsigned short* text) {
  if (!file || !text) return;
  writeWide(file, xmlEscaped(text).c_str());
}

void writeEscapedAnsi(FILE* file, const char* text) {
  if (!text) return;
  writeEscapedWide(file, wideFromAnsi(text).c_str());
}
