// Files and folders for the publisher's tests: a temporary folder that is
// removed afterwards, a scoped change of the current directory, whole-file
// reading and writing, and UTF-16LE decoding.
#pragma once

#include <string>

#include "TextUtils.h"

class TempFolder {
 public:
  TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  ~TempFolder();

  const std::string& path() const { return path_; }
  std::string file(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

// Makes folder the current directory until destroyed.
class CurrentDirectoryScope {
 public:
  explicit CurrentDirectoryScope(const std::string& folder);
  CurrentDirectoryScope(const CurrentDirectoryScope&) = delete;
  CurrentDirectoryScope& operator=(const CurrentDirectoryScope&) = delete;
  ~CurrentDirectoryScope();

 private:
  std::string previous_;
};

bool fileExists(const std::string& path);
std::string readBytes(const std::string& path);
void writeBytes(const std::string& path, const std::string& bytes);
void makeFolder(const std::string& path);

// The UTF-16LE bytes of a UTF-8 text, and back.
std::string utf16le(const std::string& utf8);
std::string fromUtf16le(const std::string& bytes);

// The byte-order mark FF FE.
extern const char kByteOrderMark[];

// A UTF-16 copy of UTF-8 text.
WideText wide(const std::string& utf8);
