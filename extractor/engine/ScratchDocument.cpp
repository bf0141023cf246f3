/*
 * Owns a memory stream made by open_memstream; text() flushes it so that bytes_ and size_ are
 * current, then decodes them as UTF-16LE.
 */
#include "ScratchDocument.h"

#include <cstdlib>

#include "AAFResult.h"

ScratchDocument::ScratchDocument() : file_(open_memstream(&bytes_, &size_)) {
  if (!file_) throw AAFRESULT_NOMEMORY;
}

ScratchDocument::~ScratchDocument() {
  std::fclose(file_);
  std::free(bytes_);
}

WideText ScratchDocument::text() {
  std::fflush(file_);
  return wideFromUtf16le(bytes_, size_);
}
