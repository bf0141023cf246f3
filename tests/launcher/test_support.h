/*
 * Test helpers that let the launcher tests run against a registry file they write themselves. A
 * fixture makes a TempDir, points the registry environment variable at a file inside it through a
 * ScopedEnv, and rewrites that file with writeFile before each look-up. Destruction runs in
 * reverse: the variable is restored or unset first, then the folder is removed with everything in
 * it. launcherRegistry builds the usual two-key file, so most tests only choose a version and an
 * install location.
 */
#pragma once
// Small helpers shared by the launcher's tests.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include <gtest/gtest.h>

namespace launcher_test {

namespace fs = std::filesystem;

// A fresh folder below the temporary folder, removed with everything in it.
class TempDir {
 public:
  TempDir() {
    // mkdtemp replaces the trailing XXXXXX in place, so it needs this writable buffer and not a
    // temporary string.
    std::string pattern = (fs::temp_directory_path() / "lumaset-launcher-XXXXXX").string();
    // A failure is recorded but construction goes on; path_ then holds the pattern with its XXXXXX
    // still in it.
    if (!mkdtemp(pattern.data())) ADD_FAILURE() << "mkdtemp failed";
    path_ = pattern;
  }
  ~TempDir() {
    std::error_code ignored;
    // The error_code overload keeps the destructor from throwing when the folder is already gone.
    fs::remove_all(path_, ignored);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

inline void writeFile(const fs::path& path, const std::string& bytes) {
  // Creates any missing parent folders, so a path in a folder that does not exist yet can still be
  // written.
  fs::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary);
  out << bytes;
  // ASSERT in a void helper returns only from writeFile, not from the calling test, which keeps
  // running.
  ASSERT_TRUE(out.good()) << path;
}

inline std::optional<std::string> readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  // A file that cannot be opened, a missing one included, gives nullopt rather than an empty
  // string.
  if (!in) return std::nullopt;
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Sets an environment variable for the life of the object.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const std::string& value) : name_(name) {
    // The old value is copied because setenv may invalidate the pointer getenv returned.
    if (const char* old = std::getenv(name)) old_ = old;
    setenv(name, value.c_str(), 1);
  }
  ~ScopedEnv() {
    if (old_)
      setenv(name_, old_->c_str(), 1);
    else
      unsetenv(name_);
  }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  // Only the pointer is kept, so the name must outlive the object; every caller shown passes a
  // literal.
  const char* name_;
  std::optional<std::string> old_;
};

// A registry file in the export format with the launcher's two keys.
inline std::string launcherRegistry(const std::string& version, const std::string& installLocation) {
  // Backslashes and quotes are escaped only inside quoted values; the version also goes unescaped
  // into the key name between the brackets.
  auto escaped = [](const std::string& text) {
    std::string out;
    for (char c : text) {
      if (c == '\\' || c == '"') out += '\\';
      out += c;
    }
    return out;
  };
  return "Windows Registry Editor Version 5.00\r\n\r\n"
         "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Corvane Technology\\Current Version]\r\n"
         "\"Lumaset\"=\"" + escaped(version) + "\"\r\n\r\n"
         "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Corvane Technology\\Lumaset\\" + version + "]\r\n"
         "\"InstallLocation\"=\"" + escaped(installLocation) + "\"\r\n";
}

}  // namespace launcher_test
