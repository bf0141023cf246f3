// The library's log file writer. Each message is one line: its text and a
// line feed, appended to the file. Category "log" (any letter case) is
// always written; any other category only while verbose logging is on.
// Messages to a log that is not open are dropped.
#pragma once

#include <cstdio>

class TavroAppLog {
 public:
  TavroAppLog();
  TavroAppLog(const TavroAppLog&) = delete;
  TavroAppLog& operator=(const TavroAppLog&) = delete;
  virtual ~TavroAppLog();

  // mode "write": path is created or emptied; mode "append": path is
  // created when missing and written at its end; any other mode does
  // nothing. Returns whether the log is open after the call.
  bool openLog(const char* path, const char* mode);
  void setVerbose(bool verbose);

  // printf-style narrow message; cut to 1023 bytes.
  void logMessage(const char* category, const char* format, ...) __attribute__((format(printf, 3, 4)));

  // printf-style UTF-16 message, in which "%s" takes a UTF-16 text; cut to
  // 1023 units and converted to 8-bit text in the current C locale. A
  // character the locale cannot convert ends the text there.
  void logMessageW(const char* category, const unsigned short* format, ...);

  void closeLog();

 private:
  bool categoryWritten(const char* category) const;
  void writeLine(const char* text, size_t length);

  FILE* pFile;
  bool bVerbose;
  bool bOpened;
};

extern TavroAppLog gAppLog;
