/*
 * Creates the file at its full length with ftruncate, which leaves it a hole that reads as zeros,
 * then writes each piece at its offset with pwrite. The destructor removes the file; a failed size
 * or write removes it at once and throws.
 */
#include "SparseFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <stdexcept>

#include "HostileFiles.h"

namespace robustness {

SparseFile::SparseFile(std::uint64_t size, const FilePieces& pieces) : path_(testFilePath()) {
  const int fd = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) throw std::runtime_error("cannot create " + path_);
  bool written = ::ftruncate(fd, static_cast<off_t>(size)) == 0;
  for (const auto& [offset, bytes] : pieces) {
    // Once a step fails, `written` stays false and the short-circuit skips the remaining pieces.
    written = written && ::pwrite(fd, bytes.data(), bytes.size(), static_cast<off_t>(offset)) ==
                             static_cast<ssize_t>(bytes.size());
  }
  ::close(fd);
  if (!written) {
    ::unlink(path_.c_str());
    throw std::runtime_error("cannot write " + path_);
  }
}

SparseFile::~SparseFile() { ::unlink(path_.c_str()); }

}  // namespace robustness
