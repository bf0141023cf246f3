// The log the user names with --log. It is opened to append before the
// extraction runs, so that a log that cannot be opened is known, and a log
// that is the input or the output file stops the extraction before anything
// is written. The library logs to a file of the tool's own; its text is
// appended here once the extraction has ended.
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

  // The log is the input or the output file.
  bool clashes() const { return clash_; }

  // Appends the extraction's log text. Says once on stderr when the log could
  // not be opened or written, or when the extraction had no log to give
  // (runLogFailure: why).
  void append(const std::string& text, const std::string& runLogFailure);

 private:
  const char* path_;
  FILE* file_ = nullptr;
  bool clash_ = false;
  std::string failure_;
};
