// libFuzzer target: each input is written to a file of its own, then read
// through the AAF layer as the dump tool and the extraction read it (the
// canonical dump, then the mobs). A clean failure status is an expected
// outcome; a crash, a hang, a leak or a sanitizer report is a finding.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "FreshFile.h"
#include "WholeRead.h"

namespace {

// One file per fuzzing process, in the temporary folder.
const std::string& inputPath() {
  static const std::string path =
      (std::filesystem::temp_directory_path() / ("lumaset-aaf-fuzz-" + std::to_string(::getpid()) + ".aaf")).string();
  return path;
}

void removeInputFile() { ::unlink(inputPath().c_str()); }

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  std::atexit(removeInputFile);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (!robustness::writeFreshFile(inputPath(), data, size)) std::abort();
  robustness::readWholeFile(inputPath());
  return 0;
}
