// A file opened read-only and read with positioned reads (pread) only: no
// memory map, so a file that shrinks while open makes a read fail instead
// of killing the process, and no shared position, so reads never disturb
// each other.
#pragma once

#include <cstddef>
#include <cstdint>

namespace aafcfb {

class PositionedFile {
 public:
  // Takes ownership of an open file descriptor.
  explicit PositionedFile(int fd) : fd_(fd) {}
  ~PositionedFile();
  PositionedFile(const PositionedFile&) = delete;
  PositionedFile& operator=(const PositionedFile&) = delete;

  // Reads exactly `length` bytes at `offset`; false when the file ends
  // before them or the read fails.
  bool read(std::uint64_t offset, std::size_t length, std::uint8_t* out) const;

 private:
  int fd_;
};

}  // namespace aafcfb
