/*
 * Gives each test a uniquely named folder under the system temporary directory and removes it,
 * with its contents, on destruction. The two file helpers write and read whole files in binary
 * mode, so text passes through byte for byte with no newline translation.
 */
#include "TempFolder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

TempFolder::TempFolder() {
  // mkdtemp overwrites the trailing XXXXXX in place, so the pattern is built as a writable string
  // and then becomes the folder's path.
  std::string pattern = (std::filesystem::temp_directory_path() / "lumaset-engine-XXXXXX").string();
  if (!mkdtemp(&pattern[0])) throw std::runtime_error("cannot create a temporary folder");
  path_ = pattern;
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  // Removal errors go into the ignored error_code, so the destructor does not throw when the
  // folder is already gone or cannot be removed.
  std::filesystem::remove_all(path_, ignored);
}

void writeTextFile(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
}

std::string readWholeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}
