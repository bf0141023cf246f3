// lumaset-extract: runs one extraction of libLumasetPublisher.so from the
// command line, or asks whether a file is an AAF file.
#include <stdlib.h>

#include <clocale>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <string>

#include "ExtractOptions.h"
#include "LumasetPublisher.h"
#include "RunLog.h"
#include "UserLog.h"

namespace {

// The path is taken by value so that &path[0] is a writable char* for isAAFFile.
int checkFile(std::string path) {
  long status = isAAFFile(&path[0]);
  // The status is narrowed to 32 bits before printing, so -1 prints as 0xffffffff instead of a
  // sign-extended 64-bit value.
  std::printf("0x%08lx\n", static_cast<unsigned long>(static_cast<uint32_t>(status)));
  return status == 0 ? 0 : 1;
}

int extract(ExtractOptions& options) {
  UserLog userLog(options);
  // A clash ends the run before the temporary log or the library context exists, so nothing is
  // written.
  if (userLog.clash()) {
    std::fprintf(stderr, "lumaset-extract: the log %s is %s; nothing was extracted\n", options.logPath,
                 userLog.clash());
    return 1;
  }
  TemporaryLog runLog;
  AAFExtractorContext context;
  // Without a temporary file the library gets no log path; the reason reaches the user through
  // runLog.failure() below.
  if (!runLog.path().empty()) context.setLog(const_cast<char*>(runLog.path().c_str()));
  if (options.verbose) context.setbVerboseLog();
  if (options.extractAll) context.setbExtractAll();
  if (options.track) context.setpcTrack(options.track);
  // Either filter alone is enough; the one not given is passed as a null pointer.
  if (options.type || options.subType) {
    context.setEnhancementExtraction(options.type, options.subType);
  }
  if (options.meta) context.setbMetaExtraction();
  bool extracted = context.ExtractAAFtoXML(&options.outputPath[0], &options.inputPath[0], context);
  // The log must be read here, before runLog is destroyed and its file deleted.
  const std::string logText = runLog.text();
  userLog.append(logText, runLog.failure());
  if (extracted) return 0;
  std::string reason = failureReason(logText);
  // The fallback covers a log that holds no recognised failure line, or no log at all.
  if (reason.empty()) reason = "the extraction of " + options.inputPath + " failed";
  std::fprintf(stderr, "lumaset-extract: %s\n", reason.c_str());
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  std::setlocale(LC_ALL, "");
  // A log or output whose reader went away is reported as a failed write.
  std::signal(SIGPIPE, SIG_IGN);
  ExtractOptions options;
  std::string error;
  // A command line that is not understood gets the error, then the usage text, and exit status 2.
  if (!parseExtractOptions(argc, argv, options, error)) {
    std::fprintf(stderr, "lumaset-extract: %s\n\n%s", error.c_str(), extractUsage());
    return 2;
  }
  if (options.help) {
    std::fputs(extractUsage(), stdout);
    return 0;
  }
  if (options.check) return checkFile(options.checkPath);
  return extract(options);
}
