// libFuzzer target: each input is written to a file of its own and run
// through a whole extraction (extract-all, so every attributed clip and
// marker is written), as a host would run it. A failed extraction is an
// expected outcome; a crash, a hang, a leak, a sanitizer report or a
// document holding a character that XML cannot hold is a finding.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "DocumentEscaping.h"
#include "FreshFile.h"
#include "LumasetPublisher.h"

namespace {

std::string temporaryPath(const char* suffix) {
  return (std::filesystem::temp_directory_path() /
          ("lumaset-extraction-fuzz-" + std::to_string(::getpid()) + suffix))
      .string();
}

const std::string& inputPath() {
  static const std::string path = temporaryPath(".aaf");
  return path;
}

const std::string& documentPath() {
  static const std::string path = temporaryPath(".xml");
  return path;
}

void removeFiles() {
  ::unlink(inputPath().c_str());
  ::unlink(documentPath().c_str());
}

// The UTF-16 units of the document after its byte-order mark, as far as it
// was written.
WideText documentUnits() {
  std::ifstream file(documentPath(), std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  return bytes.size() < 2 ? WideText() : wideFromUtf16le(bytes.data() + 2, bytes.size() - 2);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  std::atexit(removeFiles);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (!robustness::writeFreshFile(inputPath(), data, size)) std::abort();
  AAFExtractorContext context;
  context.setbExtractAll();
  std::string document = documentPath();
  std::string input = inputPath();
  context.ExtractAAFtoXML(document.data(), input.data(), context);
  const WideText units = documentUnits();
  if (xmlCharactersOnly(units) != units) std::abort();
  ::unlink(documentPath().c_str());
  return 0;
}
