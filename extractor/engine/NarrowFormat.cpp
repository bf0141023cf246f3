/*
 * Formats printf-style text into a std::string sized to fit: formatNarrow gathers its variadic
 * arguments and hands them to formatNarrowList, which measures the text first and then writes it.
 */
#include "NarrowFormat.h"

#include <cstdio>

std::string formatNarrow(const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  std::string text = formatNarrowList(format, arguments);
  va_end(arguments);
  return text;
}

std::string formatNarrowList(const char* format, va_list arguments) {
  va_list measuring;
  va_copy(measuring, arguments);
  // The measuring runs on a copy so that the caller's list is still unread for the real write; a
  // length of zero or below gives an empty text.
  const int length = std::vsnprintf(nullptr, 0, format, measuring);
  va_end(measuring);
  if (length <= 0) return std::string();
  std::string text(static_cast<size_t>(length) + 1, '\0');
  std::vsnprintf(&text[0], text.size(), format, arguments);
  text.resize(static_cast<size_t>(length));
  return text;
}
