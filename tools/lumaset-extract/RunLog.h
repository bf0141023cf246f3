// The log of one extraction run by the tool. The library writes it to a
// temporary file of the tool's own; afterwards the tool appends it to the
// log the user named and takes the reason of a failure from it.
#pragma once

#include <string>

// A new empty file in $TMPDIR (else /tmp), removed when destroyed.
class TemporaryLog {
 public:
  TemporaryLog();
  TemporaryLog(const TemporaryLog&) = delete;
  TemporaryLog& operator=(const TemporaryLog&) = delete;
  ~TemporaryLog();

  // Empty when the file could not be created.
  const std::string& path() const { return path_; }
  // Why the file could not be created.
  const std::string& failure() const { return failure_; }
  // Everything written to it so far.
  std::string text() const;

 private:
  std::string path_;
  std::string failure_;
};

// The lines of an extraction's log that tell why it failed (from the first
// line of a failure to the end), joined on one line; empty when the log
// holds none.
std::string failureReason(const std::string& logText);
