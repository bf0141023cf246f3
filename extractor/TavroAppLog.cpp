/*
 * openLog maps a mode word to an fopen mode, and categoryWritten gates each message on the open
 * flag, on verbosity and on category. Both logMessage forms then format into one line that
 * writeLine finishes with a line feed. The wide form formats through formatWide, is cut to the
 * same 1023 units and is converted to locale text first. bOpened tracks whether pFile holds a
 * file; closeLog, which the destructor also runs, resets both.
 */
#include "TavroAppLog.h"

#include <cstdarg>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <string>

#include "TextUtils.h"
#include "WideFormat.h"

namespace {

// Room for one formatted message: 1023 units and the terminator.
constexpr size_t kMessageUnits = 1024;

// Converts UTF-16 units to the locale's multibyte text, character by
// character, up to the first character the locale cannot convert.
std::string toLocaleText(const WideText& text) {
  std::string out;
  std::mbstate_t state{};
  char bytes[MB_LEN_MAX];
  for (size_t i = 0; i < text.size(); ++i) {
    wchar_t character = static_cast<wchar_t>(text[i]);
    // A high surrogate followed by a low one is joined into one code point: D83D DE00 gives
    // 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. A lone surrogate goes to wcrtomb as it is.
    if (text[i] >= 0xD800 && text[i] <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
        text[i + 1] <= 0xDFFF) {
      character = static_cast<wchar_t>(0x10000 + ((text[i] - 0xD800) << 10) + (text[i + 1] - 0xDC00));
      ++i;
    }
    size_t length = std::wcrtomb(bytes, character, &state);
    if (length == static_cast<size_t>(-1)) break;
    out.append(bytes, length);
  }
  return out;
}

}  // namespace

TavroAppLog::TavroAppLog() : pFile(nullptr), bVerbose(false), bOpened(false) {}

TavroAppLog::~TavroAppLog() { closeLog(); }

bool TavroAppLog::openLog(const char* path, const char* mode) {
  const char* fileMode = nullptr;
  if (mode && std::strcmp(mode, "write") == 0) fileMode = "w+b";
  if (mode && std::strcmp(mode, "append") == 0) fileMode = "a+b";
  // An unknown mode leaves any open log untouched and only reports its state.
  if (!fileMode) return bOpened;
  // A known mode closes any open log first, so a null path or a failed fopen then leaves no log
  // open.
  closeLog();
  if (!path) return false;
  pFile = std::fopen(path, fileMode);
  bOpened = pFile != nullptr;
  return bOpened;
}

void TavroAppLog::setVerbose(bool verbose) { bVerbose = verbose; }

bool TavroAppLog::categoryWritten(const char* category) const {
  if (!bOpened) return false;
  return bVerbose || (category && ansiCompareNoCase(category, "log") == 0);
}

void TavroAppLog::writeLine(const char* text, size_t length) {
  std::fwrite(text, 1, length, pFile);
  std::fputc('\n', pFile);
}

void TavroAppLog::logMessage(const char* category, const char* format, ...) {
  if (!categoryWritten(category) || !format) return;
  char message[kMessageUnits];
  va_list arguments;
  va_start(arguments, format);
  int length = std::vsnprintf(message, sizeof message, format, arguments);
  va_end(arguments);
  // vsnprintf returns the full length even when the message was cut, so the length written is
  // taken from the buffer (at most 1023 bytes).
  if (length < 0) return;
  writeLine(message, std::strlen(message));
}

void TavroAppLog::logMessageW(const char* category, const unsigned short* format, ...) {
  if (!categoryWritten(category) || !format) return;
  va_list arguments;
  va_start(arguments, format);
  WideText message = formatWide(format, arguments);
  va_end(arguments);
  if (message.size() > kMessageUnits - 1) message.resize(kMessageUnits - 1);
  std::string text = toLocaleText(message);
  writeLine(text.data(), text.size());
}

void TavroAppLog::closeLog() {
  if (!bOpened) return;
  std::fclose(pFile);
  pFile = nullptr;
  bOpened = false;
}
