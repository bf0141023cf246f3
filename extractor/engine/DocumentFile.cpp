/*
 * createDocument opens the path without truncating it and compares the opened file's identity with
 * the input, the log and the DTD; only then does it empty the file and wrap it in a stream.
 * finishDocument flushes and closes that stream and reports the first failure.
 */
#include "DocumentFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "DocumentOutput.h"
#include "platform/CodePage.h"
#include "platform/FileIdentity.h"

namespace {

std::string utf8Path(const WideText& path) { return utf16ToUtf8(path.c_str(), path.size()); }

// Empties a regular file; other files (devices, FIFOs) have nothing to empty.
bool emptyRegularFile(int descriptor) {
  struct stat status;
  if (fstat(descriptor, &status) != 0) return false;
  // A non-regular file counts as emptied; for a regular file, the result is whether truncation
  // succeeded.
  return !S_ISREG(status.st_mode) || ftruncate(descriptor, 0) == 0;
}

// A failure with errno left at 0 still gets a reason, so a failure is never returned as an empty
// string.
std::string reasonOf(int error) { return error != 0 ? std::strerror(error) : "write error"; }

}  // namespace

FILE* createDocument(const WideText& xmlPath, const FilesRead& filesRead, DocumentCreation& creation) {
  creation = DocumentCreation::cannotOpen;
  // Write only: a FIFO opened for reading too would never report that its
  // reader went away. Not emptied on open: the file is first compared.
  int descriptor = open(utf8Path(xmlPath).c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
  if (descriptor < 0) return nullptr;
  const std::optional<FileIdentity> document = identityOfDescriptor(descriptor);
  if (sameFile(document, identityOfPath(utf8Path(filesRead.aafPath).c_str()))) {
    creation = DocumentCreation::isTheInput;
  } else if (sameFile(document, identityOfPath(filesRead.logPath))) {
    creation = DocumentCreation::isTheLog;
  } else if (sameFile(document, identityOfPath(filesRead.dtdPath.c_str()))) {
    creation = DocumentCreation::isTheDtd;
  } else if (emptyRegularFile(descriptor)) {
    if (FILE* xml = fdopen(descriptor, "wb")) {
      creation = DocumentCreation::created;
      return xml;
    }
  }
  // Reached for a matching file, a failed emptying or a failed fdopen; creation keeps the reason
  // set above.
  close(descriptor);
  return nullptr;
}

bool logNamesFileOfTheExtraction(const char* logPath, const WideText& aafPath, const WideText& xmlPath,
                                 const std::string& dtdPath) {
  const std::optional<FileIdentity> log = identityOfPath(logPath);
  return sameFile(log, identityOfPath(utf8Path(aafPath).c_str())) ||
         sameFile(log, identityOfPath(utf8Path(xmlPath).c_str())) || sameFile(log, identityOfPath(dtdPath.c_str()));
}

std::string finishDocument(FILE* xml) {
  // A write error flagged earlier is examined through writeFailure while the stream is still open.
  const int earlierFailure = std::ferror(xml) ? writeFailure(xml) : 0;
  const bool hadFailed = std::ferror(xml) != 0;
  errno = 0;
  const bool flushed = std::fflush(xml) == 0;
  const int flushError = errno;
  errno = 0;
  const bool closed = std::fclose(xml) == 0;
  const int closeError = errno;
  // The earliest failure wins: an earlier write, then the flush, then the close. The stream is
  // closed in every case.
  if (hadFailed) return reasonOf(earlierFailure);
  if (!flushed) return reasonOf(flushError);
  if (!closed) return reasonOf(closeError);
  return std::string();
}
