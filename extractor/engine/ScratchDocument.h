// A stream in memory that stands in for the document while a value is
// rendered where the document must not see it: it keeps what the rendering
// wrote, as the document would have received it (UTF-16LE).
#pragma once

#include <cstddef>
#include <cstdio>

#include "TextUtils.h"

class ScratchDocument {
 public:
  // Throws AAFRESULT_NOMEMORY when the stream cannot be made.
  ScratchDocument();
  ScratchDocument(const ScratchDocument&) = delete;
  ScratchDocument& operator=(const ScratchDocument&) = delete;
  ~ScratchDocument();

  FILE* file() const { return file_; }
  // The text written so far (empty when nothing was).
  WideText text();

 private:
  char* bytes_ = nullptr;
  size_t size_ = 0;
  FILE* file_;
};
