// The log the user names with --log. It is opened to append before the
// extraction runs, so that a log that cannot be opened is known, and a log
// that is the input, the output or the DTD that the document copies stops the
// extraction before anything is written. The library logs to a file of the
// tool's own; its text is appended here once the extraction has ended.
#pragma once

#include <cstdio>
#include <string>

#include "ExtractOptions.h"

class UserLog {
 public:
  // Nothing to do when options name no log.
  explicit UserLog(const ExtractOptions& options);
  UserLog(const UserLog&) = delete;
  UserLog& operator=(const UserLog&) = delete;
  ~UserLog();

  // What the log is when it is a file that the extraction reads or writes
  // ("the input or the output file", "the DTD ..."); null when it is none.
  const char* clash() const { return clash_; }

  // Appends the extraction's log text. Says once on stderr when the log could
  // not be opened or written, or when the extraction had no log to give
  // (runLogFailure: why).
  void append(const std::string& text, const std::string& runLogFailure);

 private:
  const char* path_;
  FILE* file_ = nullptr;
  const char* clash_ = nullptr;
  std::string failure_;
};
