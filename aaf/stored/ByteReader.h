// Bounds-checked little-endian reading of stored bytes.
#pragma once

#include <cstddef>

#include "AAFTypes.h"

namespace aafstored {

// Reads forward from a cursor over a borrowed buffer. Each read either takes its whole width and
// advances, or fails and leaves the cursor where it was, so pos_ never passes size_.
class ByteReader {
 public:
  ByteReader(const aafUInt8* data, std::size_t size) : data_(data), size_(size) {}

  std::size_t remaining() const { return size_ - pos_; }
  std::size_t position() const { return pos_; }
  const aafUInt8* current() const { return data_ + pos_; }

  bool skip(std::size_t n) {
    if (n > remaining()) return false;
    pos_ += n;
    return true;
  }
  bool u8(aafUInt8& v) {
    if (remaining() < 1) return false;
    v = data_[pos_++];
    return true;
  }
  bool u16(aafUInt16& v) {
    if (remaining() < 2) return false;
    // Little-endian: the bytes 0x34, 0x12 give 0x1234.
    v = static_cast<aafUInt16>(data_[pos_] | data_[pos_ + 1] << 8);
    pos_ += 2;
    return true;
  }
  bool u32(aafUInt32& v) {
    if (remaining() < 4) return false;
    v = aafUInt32(data_[pos_]) | aafUInt32(data_[pos_ + 1]) << 8 | aafUInt32(data_[pos_ + 2]) << 16 |
        aafUInt32(data_[pos_ + 3]) << 24;
    pos_ += 4;
    return true;
  }

 private:
  const aafUInt8* data_;
  std::size_t size_;
  std::size_t pos_ = 0;
};

// Unchecked: the caller must know the bytes exist, as DefinitionReader does by checking a
// property's length first.
inline aafUInt16 readU16(const aafUInt8* p) { return static_cast<aafUInt16>(p[0] | p[1] << 8); }
inline aafUInt32 readU32(const aafUInt8* p) {
  return aafUInt32(p[0]) | aafUInt32(p[1]) << 8 | aafUInt32(p[2]) << 16 | aafUInt32(p[3]) << 24;
}
// Low four bytes first, then the high four, following the stored little-endian order.
inline aafUInt64 readU64(const aafUInt8* p) { return aafUInt64(readU32(p)) | aafUInt64(readU32(p + 4)) << 32; }

}  // namespace aafstored
