// A file opened read-only and read with positioned reads (pread) only: no
// memory map, so a file that shrinks while open makes a read fail instead
// of killing the process. Small stream reads can be served from one window
// of the file read whole: the streams of an AAF file's objects are small
// and mostly read in the order they lie in the file, so one read then
// serves many of them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace aafcfb {

class PositionedFile {
 public:
  // Takes ownership of an open file descriptor.
  explicit PositionedFile(int fd) : fd_(fd) {}
  ~PositionedFile();
  PositionedFile(const PositionedFile&) = delete;
  PositionedFile& operator=(const PositionedFile&) = delete;

  // Reads exactly `length` bytes at `offset` from the file; false when the
  // file ends before them or the read fails.
  bool read(std::uint64_t offset, std::size_t length, std::uint8_t* out) const;
  // The same, a small read served from the window when it lies there (as
  // the window read it: a file that changes afterwards shows the change,
  // or fails, from the next window read on).
  bool readBuffered(std::uint64_t offset, std::size_t length, std::uint8_t* out) const;

 private:
  // Moves the window to the aligned block holding `offset`; false when
  // nothing can be read there.
  bool moveWindow(std::uint64_t offset) const;

  int fd_;
  mutable std::vector<std::uint8_t> window_;
  mutable std::uint64_t windowStart_ = 0;
  mutable std::size_t windowLength_ = 0;  // bytes of the window the file holds
};

}  // namespace aafcfb
