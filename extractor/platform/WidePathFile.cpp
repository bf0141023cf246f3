/*
 * Converts the UTF-16 path with utf16ToUtf8 and hands the result to fopen.
 */
#include "WidePathFile.h"

#include "CodePage.h"

FILE* openWidePath(const unsigned short* path, const char* mode) {
  if (!path) return nullptr;
  std::string narrowPath = utf16ToUtf8(path, wideLength(path));
  return std::fopen(narrowPath.c_str(), mode);
}
