#include "UserLog.h"

#include <cerrno>
#include <cstring>
#include <unistd.h>

#include "platform/FileIdentity.h"

namespace {

// The DTD that the library copies into the document, below the current
// directory.
constexpr char kDocumentDtd[] = "dtd/tavro_1_0.dtd";

std::string reasonOf(int error) { return std::strerror(error != 0 ? error : EIO); }

// What the log is, when it is a file that the extraction reads or writes.
const char* clashOf(const std::optional<FileIdentity>& log, const ExtractOptions& options) {
  if (sameFile(log, identityOfPath(options.inputPath.c_str())) ||
      sameFile(log, identityOfPath(options.outputPath.c_str())))
    return "the input or the output file";
  if (sameFile(log, identityOfPath(kDocumentDtd))) return "the DTD that the document copies";
  return nullptr;
}

// Appends text to log and closes it. Empty when every byte was written;
// otherwise the reason.
std::string appendAndClose(FILE* log, const std::string& text) {
  errno = 0;
  const bool written = std::fwrite(text.data(), 1, text.size(), log) == text.size() && std::fflush(log) == 0;
  const int writeError = errno;
  errno = 0;
  const bool closed = std::fclose(log) == 0;
  if (!written) return reasonOf(writeError);
  if (!closed) return reasonOf(errno);
  return std::string();
}

}  // namespace

UserLog::UserLog(const ExtractOptions& options) : path_(options.logPath) {
  if (!path_) return;
  const bool existed = identityOfPath(path_).has_value();
  file_ = std::fopen(path_, "ab");
  if (!file_) {
    failure_ = reasonOf(errno);
    return;
  }
  clash_ = clashOf(identityOfDescriptor(fileno(file_)), options);
  if (!clash_) return;
  std::fclose(file_);
  file_ = nullptr;
  // Opening created the output's path as the log: leave no file behind.
  if (!existed) unlink(path_);
}

UserLog::~UserLog() {
  if (file_) std::fclose(file_);
}

void UserLog::append(const std::string& text, const std::string& runLogFailure) {
  if (!path_) return;
  if (file_) failure_ = appendAndClose(file_, text);
  file_ = nullptr;
  if (failure_.empty() && !runLogFailure.empty()) failure_ = "no temporary log: " + runLogFailure;
  if (failure_.empty()) return;
  std::fprintf(stderr, "lumaset-extract: the log %s could not be written: %s\n", path_, failure_.c_str());
}
