// A file of gigabytes that takes a few megabytes of disk: it holds the
// pieces written, and the rest is a hole that reads as zeros. Lets a test
// give the reader a file whose structures claim far more than it holds.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace robustness {

// Pieces of a file: bytes and the offset they lie at.
using FilePieces = std::vector<std::pair<std::uint64_t, std::vector<std::uint8_t>>>;

// A temporary file of the running test, `size` bytes long, holding the
// pieces; removed at the end of its scope. Throws when it cannot be
// written.
class SparseFile {
 public:
  SparseFile(std::uint64_t size, const FilePieces& pieces);
  ~SparseFile();
  SparseFile(const SparseFile&) = delete;
  SparseFile& operator=(const SparseFile&) = delete;
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

}  // namespace robustness
