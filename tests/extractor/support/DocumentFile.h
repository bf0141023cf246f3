// A temporary document file, and the bytes a writer puts into one.
#pragma once

#include <cstdio>
#include <string>

class DocumentFile {
 public:
  DocumentFile();
  DocumentFile(const DocumentFile&) = delete;
  DocumentFile& operator=(const DocumentFile&) = delete;
  ~DocumentFile();

  // Null when no temporary file could be made (reported to the running test).
  FILE* get() const { return file_; }
  // Everything written so far.
  std::string bytes() const;

 private:
  FILE* file_;
};

// The bytes that write(FILE*) puts into a fresh temporary file; empty when
// no such file could be made.
template <class Write>
std::string writtenBytes(Write write) {
  DocumentFile document;
  if (!document.get()) return {};
  write(document.get());
  return document.bytes();
}
