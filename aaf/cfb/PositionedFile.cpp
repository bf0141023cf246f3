/*
 * Serves reads of an owned descriptor through pread loops, either exactly as asked or, for small
 * reads, copied from one 64 KiB window aligned to its size. readUpTo retries interrupted reads and
 * stops early only at end of file. readBuffered reuses the window when the range fits, moves it
 * once otherwise, and falls back to a direct read.
 */
#include "PositionedFile.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <limits>

namespace aafcfb {

namespace {

constexpr std::size_t kWindowBytes = 64 * 1024;
// Reads larger than this go straight to the file.
constexpr std::size_t kLargestWindowRead = kWindowBytes / 4;

// Reads up to `length` bytes at `offset`, fewer only at the end of the file;
// how many, or -1 when the read fails.
ssize_t readUpTo(int fd, std::uint64_t offset, std::size_t length, std::uint8_t* out) {
  constexpr auto kMaxOffset = static_cast<std::uint64_t>(std::numeric_limits<off_t>::max());
  std::size_t done = 0;
  while (done < length) {
    // Offsets past off_t's range cannot reach pread, so the read fails instead of wrapping.
    if (offset + done > kMaxOffset) return -1;
    const ssize_t got = ::pread(fd, out + done, length - done, static_cast<off_t>(offset + done));
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return -1;
    if (got == 0) break;
    done += static_cast<std::size_t>(got);
  }
  return static_cast<ssize_t>(done);
}

}  // namespace

PositionedFile::~PositionedFile() { ::close(fd_); }

bool PositionedFile::read(std::uint64_t offset, std::size_t length, std::uint8_t* out) const {
  return readUpTo(fd_, offset, length, out) == static_cast<ssize_t>(length);
}

bool PositionedFile::moveWindow(std::uint64_t offset) const {
  window_.resize(kWindowBytes);
  // Example: offset 70000 gives windowStart 65536.
  windowStart_ = offset - offset % kWindowBytes;
  const ssize_t got = readUpTo(fd_, windowStart_, kWindowBytes, window_.data());
  // A failed read leaves windowLength_ zero, so no later read uses stale bytes.
  windowLength_ = got > 0 ? static_cast<std::size_t>(got) : 0;
  return windowLength_ > 0;
}

bool PositionedFile::readBuffered(std::uint64_t offset, std::size_t length, std::uint8_t* out) const {
  if (length > kLargestWindowRead) return read(offset, length, out);
  const auto inWindow = [&] {
    return offset >= windowStart_ && offset - windowStart_ + length <= windowLength_;
  };
  // A range crossing the window's end, e.g. 60 bytes at 65530, stays outside after moving and is
  // read directly.
  if (!inWindow() && (!moveWindow(offset) || !inWindow())) return read(offset, length, out);
  std::memcpy(out, window_.data() + (offset - windowStart_), length);
  return true;
}

}  // namespace aafcfb
