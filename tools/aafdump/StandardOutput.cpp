/*
 * Writes the dump straight to file descriptor 1, retrying interrupted and partial writes. For a
 * regular file it records the offset where the dump starts, so that retract() can truncate back to
 * it.
 */
#include "StandardOutput.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

StandardOutputSink::StandardOutputSink() {
  struct stat status;
  if (fstat(STDOUT_FILENO, &status) != 0 || !S_ISREG(status.st_mode)) return;
  const int flags = fcntl(STDOUT_FILENO, F_GETFL);
  // Appended text goes to the end wherever the offset stands.
  start_ = flags != -1 && (flags & O_APPEND) ? status.st_size : lseek(STDOUT_FILENO, 0, SEEK_CUR);
  // A failed lseek gives -1, which leaves retract() doing nothing.
  regularFile_ = start_ >= 0;
}

void StandardOutputSink::write(const char* data, std::size_t size) {
  while (size > 0 && !failed_) {
    const ssize_t written = ::write(STDOUT_FILENO, data, size);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      failed_ = true;
      return;
    }
    data += written;
    size -= static_cast<std::size_t>(written);
  }
}

void StandardOutputSink::retract() {
  if (!regularFile_) return;
  // Seeking back after the cut keeps later writes from leaving a gap.
  if (ftruncate(STDOUT_FILENO, start_) == 0) lseek(STDOUT_FILENO, start_, SEEK_SET);
}
