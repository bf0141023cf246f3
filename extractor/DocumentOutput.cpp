#include "DocumentOutput.h"

#include <cerrno>
#include <cstdarg>
#include <vector>

#include "TextUtils.h"
#include "WideLiteral.h"

namespace {

// Elements whose value and end tag follow the start tag on the same line.
const char* const kValueElements[] = {
    "lastmodified",    "version",        "generationauid", "slotid",          "physicaltrackname",
    "physicaltracknumber", "editrate",   "origin",         "starttime",       "starttime_frames",
    "endtime_frames",  "position_frames", "starttime_24",  "endtime_24",      "position_24",
    "starttime_25P",   "endtime_25P",    "position_25P",   "starttime_25",    "endtime_25",
    "position_25",     "starttime_30D",  "endtime_30D",    "position_30D",    "starttime_30ND",
    "endtime_30ND",    "position_30ND",  "starttime_30NP", "endtime_30NP",    "position_30NP",
    "starttime_30NPD", "endtime_30NPD",  "position_30NPD", "starttime_60ND",  "endtime_60ND",
    "position_60ND",   "starttime_60D",  "endtime_60D",    "position_60D",
};

constexpr WideLiteral kLessThan(u"<");
constexpr WideLiteral kGreaterThan(u">");
constexpr WideLiteral kEndTagOpen(u"</");
constexpr WideLiteral kEndTagClose(u">\n");
constexpr WideLiteral kLineFeed(u"\n");
constexpr WideLiteral kTwoBlanks(u"  ");

// Runs a wide element writer on a narrow name converted with the thread code
// page; nothing for a null name.
void withWideName(const char* name, FILE* file, void (*writer)(const unsigned short*, FILE*)) {
  if (!name) return;
  writer(wideFromAnsi(name).c_str(), file);
}

// True when name is one of the value elements (whole text, case-sensitive).
// The names are converted once, not at every element written.
bool isValueElement(const unsigned short* name) {
  if (!name) return false;
  static const std::vector<WideText> valueElements = [] {
    std::vector<WideText> names;
    for (const char* element : kValueElements) names.push_back(wideFromAnsi(element));
    return names;
  }();
  for (const WideText& valueElement : valueElements) {
    if (valueElement == name) return true;
  }
  return false;
}

// The first write that failed: on which stream, and why.
FILE* failedStream = nullptr;
int failedStreamError = 0;

}  // namespace

int writeFailure(FILE* file) { return file == failedStream ? failedStreamError : 0; }

void writeWide(FILE* file, const unsigned short* text) {
  // Once a write has failed the document cannot be whole; the driver finds
  // the stream's error flag when it finishes the document.
  if (!file || !text || std::ferror(file)) return;
  size_t length = wideLength(text);
  if (length == 0) return;
  std::vector<unsigned char> bytes(2 * length);
  for (size_t i = 0; i < length; ++i) {
    bytes[2 * i] = static_cast<unsigned char>(text[i] & 0xFF);
    bytes[2 * i + 1] = static_cast<unsigned char>(text[i] >> 8);
  }
  errno = 0;
  if (std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size()) {
    failedStream = file;
    failedStreamError = errno;
  }
}

void printWide(FILE* file, const char* format, ...) {
  if (!file || !format) return;
  va_list arguments;
  va_start(arguments, format);
  va_list measuring;
  va_copy(measuring, arguments);
  int length = std::vsnprintf(nullptr, 0, format, measuring);
  va_end(measuring);
  if (length < 0) {
    va_end(arguments);
    return;
  }
  std::vector<char> text(static_cast<size_t>(length) + 1);
  std::vsnprintf(text.data(), text.size(), format, arguments);
  va_end(arguments);
  writeWide(file, wideFromAnsi(text.data()).c_str());
}

void writeIndent(int level, FILE* file) {
  for (int i = 0; i < level; ++i) writeWide(file, kTwoBlanks.units);
}

void openElement(const unsigned short* name, FILE* file) {
  writeWide(file, kLessThan.units);
  writeWide(file, name);
  writeWide(file, kGreaterThan.units);
  if (!isValueElement(name)) writeWide(file, kLineFeed.units);
}

void openElement(const char* name, FILE* file) {
  withWideName(name, file, static_cast<void (*)(const unsigned short*, FILE*)>(&openElement));
}

void closeElement(const unsigned short* name, FILE* file) {
  writeWide(file, kEndTagOpen.units);
  writeWide(file, name);
  writeWide(file, kEndTagClose.units);
}

void closeElement(const char* name, FILE* file) {
  withWideName(name, file, static_cast<void (*)(const unsigned short*, FILE*)>(&closeElement));
}

void writeEmptyElement(const unsigned short* text, FILE* file) {
  WideText withSlash(text);
  withSlash.push_back('/');
  openElement(withSlash.c_str(), file);
}
