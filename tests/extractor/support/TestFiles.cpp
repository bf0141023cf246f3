/*
 * Implements the test file helpers: a mkdtemp folder removed recursively on destruction, a
 * current-directory change undone on exit, whole-file binary reading and writing, and UTF-8 to
 * UTF-16 conversions built on the platform code-page routines.
 */
#include "TestFiles.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <vector>

#include "platform/CodePage.h"

const char kByteOrderMark[] = "\xFF\xFE";

TempFolder::TempFolder() {
  const char* base = std::getenv("TMPDIR");
  // An unset or empty TMPDIR falls back to /tmp; mkdtemp overwrites the six X's in place, so the
  // pattern is copied into a writable NUL-terminated buffer.
  std::string pattern = std::string(base && *base ? base : "/tmp") + "/lumaset-test-XXXXXX";
  std::vector<char> buffer(pattern.begin(), pattern.end());
  buffer.push_back('\0');
  if (!mkdtemp(buffer.data())) throw std::runtime_error("cannot make a temporary folder");
  path_ = buffer.data();
}

TempFolder::~TempFolder() {
  // The error_code overload swallows failures, so a folder that cannot be fully removed never
  // makes the destructor throw.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

CurrentDirectoryScope::CurrentDirectoryScope(const std::string& folder)
    : previous_(std::filesystem::current_path().string()) {
  std::filesystem::current_path(folder);
}

CurrentDirectoryScope::~CurrentDirectoryScope() {
  // Restoring is best-effort for the same reason: a destructor must not throw if the earlier
  // folder has gone.
  std::error_code ignored;
  std::filesystem::current_path(previous_, ignored);
}

bool fileExists(const std::string& path) {
  struct stat status;
  // lstat examines a symbolic link itself, so a dangling link counts as existing.
  return lstat(path.c_str(), &status) == 0;
}

std::string readBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  // A file that cannot be opened gives an empty string, since the unopened stream yields no
  // characters.
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void writeBytes(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void makeFolder(const std::string& path) { std::filesystem::create_directories(path); }

std::string utf16le(const std::string& utf8) {
  WideText units = utf8ToUtf16(utf8.data(), utf8.size());
  std::string bytes;
  for (unsigned short unit : units) {
    // Low byte first, then high: unit 0x00E9 becomes the bytes E9 00.
    bytes += static_cast<char>(unit & 0xFF);
    bytes += static_cast<char>(unit >> 8);
  }
  return bytes;
}

std::string fromUtf16le(const std::string& bytes) {
  const WideText units = wideFromUtf16le(bytes.data(), bytes.size());
  return utf16ToUtf8(units.data(), units.size());
}

WideText wide(const std::string& utf8) { return utf8ToUtf16(utf8.data(), utf8.size()); }
