#include "PositionedFile.h"

#include <unistd.h>

#include <cerrno>
#include <limits>

namespace aafcfb {

PositionedFile::~PositionedFile() { ::close(fd_); }

bool PositionedFile::read(std::uint64_t offset, std::size_t length, std::uint8_t* out) const {
  constexpr auto kMaxOffset = static_cast<std::uint64_t>(std::numeric_limits<off_t>::max());
  while (length > 0) {
    if (offset > kMaxOffset) return false;
    const ssize_t got = ::pread(fd_, out, length, static_cast<off_t>(offset));
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return false;
    const auto done = static_cast<std::size_t>(got);
    out += done;
    offset += done;
    length -= done;
  }
  return true;
}

}  // namespace aafcfb
