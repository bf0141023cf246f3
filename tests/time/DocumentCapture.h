// Runs a document writer against a temporary file and gives back the bytes
// it wrote, for comparison with the expected UTF-16LE text.
#pragma once

#include <cstdio>
#include <string>

#include <gtest/gtest.h>

// The UTF-16LE bytes of an ASCII text: each character, then a zero byte.
inline std::string utf16le(const std::string& ascii) {
  std::string bytes;
  for (char c : ascii) {
    bytes += c;
    bytes += '\0';
  }
  return bytes;
}

template <class Writer>
std::string captureDocument(Writer write) {
  FILE* file = std::tmpfile();
  EXPECT_NE(file, nullptr);
  if (file == nullptr) return {};
  write(file);
  std::fflush(file);
  std::rewind(file);
  std::string bytes;
  char buffer[4096];
  for (size_t got; (got = std::fread(buffer, 1, sizeof buffer, file)) > 0;) bytes.append(buffer, got);
  std::fclose(file);
  return bytes;
}
