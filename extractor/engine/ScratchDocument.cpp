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
  WideText units;
  units.reserve(size_ / 2);
  for (size_t i = 0; i + 1 < size_; i += 2) {
    const auto low = static_cast<unsigned char>(bytes_[i]);
    const auto high = static_cast<unsigned char>(bytes_[i + 1]);
    units.push_back(static_cast<unsigned short>(low | (high << 8)));
  }
  return units;
}
