// aafcompose DESC.json OUT.aaf
// aafcompose --generate tracks=N,clips=N,mastermobs=N,markers=N OUT.aaf
// Either form takes --sector-size=512 (4096 by default) before the file names.
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "Compose.h"
#include "ComposeError.h"
#include "Generator.h"
#include "JsonValue.h"

namespace {

// Exit status for bad arguments; a ComposeError exits with 1 and success with 0.
constexpr int kUsageError = 2;

int usage() {
  std::cerr << "usage: aafcompose [--sector-size=512|4096] DESC.json OUT.aaf\n"
               "       aafcompose [--sector-size=512|4096] --generate tracks=N,clips=N,mastermobs=N,markers=N "
               "OUT.aaf\n";
  return kUsageError;
}

// Reads the whole file as raw bytes. A file that cannot be opened becomes a ComposeError, so main
// reports it with exit status 1.
std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw aafwriter::ComposeError("cannot read " + path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

int main(int argc, char** argv) {
  aafwriter::ComposeOptions options;
  std::vector<std::string> args(argv + 1, argv + argc);
  // Only the first argument is checked for the sector size. A --sector-size anywhere else reaches
  // the "--" check below and prints the usage.
  if (!args.empty() && args.front().rfind("--sector-size=", 0) == 0) {
    const std::string size = args.front().substr(std::strlen("--sector-size="));
    // Any value other than 512 or 4096 stops before any file is read; options keep their default
    // sector size otherwise.
    if (size != "512" && size != "4096") return usage();
    options.sectorSize = static_cast<unsigned>(std::stoul(size));
    args.erase(args.begin());
  }
  try {
    // The generate form needs exactly the settings text and the output name after --generate.
    if (args.size() == 3 && args[0] == "--generate") {
      aafwriter::composeFile(aafwriter::generateDescription(aafwriter::parseGenerateSettings(args[1])), args[2],
                             options);
      return 0;
    }
    // A first argument still starting with "--" is taken as a misplaced option, not a description
    // file name.
    if (args.size() != 2 || args[0].rfind("--", 0) == 0) return usage();
    const std::string text = readFile(args[0]);
    aafwriter::composeFile(aafwriter::parseJson(text), args[1], options);
    return 0;
  } catch (const aafwriter::ComposeError& e) {
    std::cerr << "aafcompose: " << e.what() << "\n";
    return 1;
  }
}
