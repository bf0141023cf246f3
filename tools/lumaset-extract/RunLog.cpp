/*
 * Creates the temporary file the library logs one run to, and recovers a failure reason from that
 * log's text. TemporaryLog makes a unique file with mkstemp and closes it at once so the library
 * can open it by path. text() reads it whole, and the destructor deletes it, so it must be read
 * first. failureReason keeps the log from the first line that starts a known failure onward.
 */
#include "RunLog.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>
#include <unistd.h>
#include <vector>

namespace {

// The first line of each way an extraction fails, as the library logs it.
const char* const kFailureBeginnings[] = {
    "An Error Occured while opening the AAF file ",
    "***Exception Caught.",
    "No Enhancements were dumped...",
    "Error: The AAF Composition does not have any Meta Tracks",
};

bool beginsWith(const std::string& line, const std::string& start) { return line.compare(0, start.size(), start) == 0; }

// The size check keeps the unsigned subtraction from wrapping when the line is shorter than the
// ending.
bool endsWith(const std::string& line, const std::string& end) {
  return line.size() >= end.size() && line.compare(line.size() - end.size(), end.size(), end) == 0;
}

// The document's own failures begin "The XML file PATH" and end with one of
// these; the DTD warning that also begins so is not a failure.
bool isDocumentFailure(const std::string& line) {
  if (!beginsWith(line, "The XML file ")) return false;
  return endsWith(line, " could not be opened for write...") || endsWith(line, "; it was left as it is...") ||
         line.find(" could not be written whole: ") != std::string::npos;
}

bool beginsAFailure(const std::string& line) {
  for (const char* beginning : kFailureBeginnings) {
    if (beginsWith(line, beginning)) return true;
  }
  return isDocumentFailure(line);
}

}  // namespace

TemporaryLog::TemporaryLog() {
  const char* folder = std::getenv("TMPDIR");
  // An unset or empty TMPDIR falls back to /tmp.
  std::string pattern = std::string(folder && *folder ? folder : "/tmp") + "/lumaset-extract-XXXXXX";
  // mkstemp rewrites the XXXXXX in place, so it needs a writable, NUL-terminated copy of the
  // pattern.
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  int descriptor = mkstemp(name.data());
  // On failure path_ stays empty, which is how callers and the destructor tell that no file
  // exists.
  if (descriptor < 0) {
    failure_ = std::strerror(errno);
    return;
  }
  close(descriptor);
  path_ = name.data();
}

TemporaryLog::~TemporaryLog() {
  if (!path_.empty()) unlink(path_.c_str());
}

std::string TemporaryLog::text() const {
  // A missing or unreadable file yields an empty string rather than an error.
  std::ifstream file(path_, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

std::string failureReason(const std::string& logText) {
  std::istringstream lines(logText);
  std::string reason;
  bool inFailure = false;
  for (std::string line; std::getline(lines, line);) {
    // Once a failure line is seen the flag stays set, so every later line joins the reason. For
    // example, "ok", "***Exception Caught.", "", "disk full" gives "***Exception Caught. disk
    // full".
    inFailure = inFailure || beginsAFailure(line);
    // Empty lines are skipped so the joined reason has no doubled spaces.
    if (!inFailure || line.empty()) continue;
    if (!reason.empty()) reason += ' ';
    reason += line;
  }
  return reason;
}
