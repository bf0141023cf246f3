// Files for the compound-file tests: the shared AAF files (skipped when the
// shared folder is absent) and temporary files holding fixture bytes.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace aafcfb::test {

// The shared folder with the AAF corpus and fixtures.
std::string sharedDir();

// The *.aaf files of a folder, sorted by name.
std::vector<std::string> aafFilesIn(const std::string& dir);

// Tests that read the shared AAF files; they skip when the folder is absent.
class SharedFilesTest : public ::testing::Test {
 protected:
  void SetUp() override;
};

// A file in the test temporary folder, removed at the end of its scope.
class TempFile {
 public:
  explicit TempFile(const std::vector<std::uint8_t>& bytes);
  ~TempFile();
  TempFile(const TempFile&) = delete;
  TempFile& operator=(const TempFile&) = delete;
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

}  // namespace aafcfb::test
