#include "TestFiles.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace aafcfb::test {

std::string sharedDir() { return LUMASET_SHARED_DIR; }

std::vector<std::string> aafFilesIn(const std::string& dir) {
  std::vector<std::string> files;
  for (const auto& item : std::filesystem::directory_iterator(dir)) {
    if (item.is_regular_file() && item.path().extension() == ".aaf") files.push_back(item.path().string());
  }
  std::sort(files.begin(), files.end());
  return files;
}

void SharedFilesTest::SetUp() {
  if (!std::filesystem::is_directory(sharedDir() + "/aaf-corpus")) {
    GTEST_SKIP() << "shared AAF files not found in " << sharedDir();
  }
}

TempFile::TempFile(const std::vector<std::uint8_t>& bytes) {
  std::string pattern = ::testing::TempDir() + "aaf-cfb-XXXXXX";
  const int fd = ::mkstemp(pattern.data());
  if (fd < 0) throw std::runtime_error("cannot create a temporary file");
  ::close(fd);
  path_ = pattern;
  std::ofstream(path_, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                               static_cast<std::streamsize>(bytes.size()));
}

TempFile::~TempFile() { std::remove(path_.c_str()); }

}  // namespace aafcfb::test
