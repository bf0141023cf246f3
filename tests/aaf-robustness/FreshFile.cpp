#include "FreshFile.h"

#include <fcntl.h>
#include <sys/time.h>
#include <unistd.h>

namespace robustness {

namespace {

bool writeAll(int fd, const std::uint8_t* data, std::size_t size) {
  while (size > 0) {
    const ssize_t written = ::write(fd, data, size);
    if (written <= 0) return false;
    data += written;
    size -= static_cast<std::size_t>(written);
  }
  return true;
}

// Seconds since the epoch, counting up from one per call: distinct from
// every time given before in this process.
timeval nextFileTime() {
  static time_t next = 1;
  return timeval{next++, 0};
}

}  // namespace

bool writeFreshFile(const std::string& path, const std::uint8_t* data, std::size_t size) {
  ::unlink(path.c_str());
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  const timeval time = nextFileTime();
  const timeval times[2] = {time, time};  // access and modification
  const bool written = writeAll(fd, data, size) && ::futimes(fd, times) == 0;
  return ::close(fd) == 0 && written;
}

}  // namespace robustness
