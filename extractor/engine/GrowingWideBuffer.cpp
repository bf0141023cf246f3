/*
 * Keeps the text in a vector of UTF-16 units whose size is the room. reserve grows that room by
 * doubling from 1024, assign copies through it, and release leaves the vector empty, which text
 * answers with a static empty text.
 */
#include "GrowingWideBuffer.h"

#include <cstring>
#include <new>

#include "Status.h"
#include "TextUtils.h"

namespace {
const unsigned short kEmptyText[] = {0};
}

void GrowingWideBuffer::allocate() {
  units_.assign(kInitialUnits, 0);
}

void GrowingWideBuffer::release() { std::vector<unsigned short>().swap(units_); }

const unsigned short* GrowingWideBuffer::text() const { return units_.empty() ? kEmptyText : units_.data(); }

unsigned short* GrowingWideBuffer::data() { return units_.data(); }

size_t GrowingWideBuffer::capacity() const { return units_.size(); }

unsigned short* GrowingWideBuffer::reserve(size_t units) {
  if (units > units_.size()) {
    // Doubling from the larger of 1024 and the current room: 3000 units asked of 1024 gives 2048,
    // then 4096.
    size_t grown = units_.size() < kInitialUnits ? kInitialUnits : units_.size();
    while (grown < units) grown *= 2;
    try {
      units_.resize(grown, 0);
    } catch (const std::bad_alloc&) {
      // An allocation failure becomes a thrown AAFRESULT_NOMEMORY status.
      throwUnless(false, AAFRESULT_NOMEMORY);
    }
  }
  return units_.data();
}

void GrowingWideBuffer::assign(const unsigned short* text) {
  // Copied first: text may lie in this buffer, which growing moves.
  WideText copy(text);
  reserve(copy.size() + 1);
  std::memcpy(units_.data(), copy.c_str(), (copy.size() + 1) * sizeof(unsigned short));
}

void GrowingWideBuffer::assignAnsi(const char* text) { assign(wideFromAnsi(text).c_str()); }

void GrowingWideBuffer::clear() {
  if (!units_.empty()) units_[0] = 0;
}
