/*
 * Wraps an anonymous tmpfile stream that is closed on destruction; a failed tmpfile is reported as
 * a test failure, not thrown.
 */
#include "DocumentFile.h"

#include <gtest/gtest.h>

DocumentFile::DocumentFile() : file_(std::tmpfile()) {
  if (!file_) ADD_FAILURE() << "no temporary file for the document";
}

DocumentFile::~DocumentFile() {
  if (file_) std::fclose(file_);
}

std::string DocumentFile::bytes() const {
  std::string bytes;
  if (!file_) return bytes;
  // Flush before rewinding so bytes still held in the stream's buffer are read back too.
  std::fflush(file_);
  std::rewind(file_);
  char buffer[4096];
  for (size_t got; (got = std::fread(buffer, 1, sizeof buffer, file_)) > 0;) bytes.append(buffer, got);
  return bytes;
}
