// Standard output as the sink of a dump, written as the walk goes. When the
// dump fails, retract() takes back what it wrote if standard output is a
// regular file, so that the file holds no part of a dump; a pipe or a
// terminal keeps the beginning written so far, which never has the
// document's end.
#pragma once

#include <sys/types.h>

#include <cstddef>

#include "JsonWriter.h"

class StandardOutputSink : public TextSink {
 public:
  StandardOutputSink();

  // After a failed write the rest of the text is dropped.
  void write(const char* data, std::size_t size) override;
  bool failed() const { return failed_; }

  // Cuts a regular file back to where it ended or stood at the start.
  void retract();

 private:
  bool failed_ = false;
  bool regularFile_ = false;
  off_t start_ = 0;
};
