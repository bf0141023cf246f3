/*
 * Parses the command line of lumaset-extract into ExtractOptions and gives the usage text for
 * --help and parse errors. parseExtractOptions reads argv once, left to right. Flags set booleans,
 * value options keep pointers into argv, and any other argument not starting with "--" is
 * collected as a positional that is checked once the loop ends. Arguments after --help are never
 * read, but an earlier bad argument still fails first.
 */
#include "ExtractOptions.h"

#include <cstring>
#include <vector>

namespace {

// Only an exact match counts, so an abbreviation such as "--verb" ends up as an unknown option.
bool is(const char* argument, const char* option) { return std::strcmp(argument, option) == 0; }

}  // namespace

const char* extractUsage() {
  return "Usage: lumaset-extract [options] INPUT.aaf OUTPUT.xml\n"
         "       lumaset-extract --check FILE\n"
         "\n"
         "Extracts the descriptive metadata of the metadata tracks of an AAF file\n"
         "into an InteractiveTimeline XML document (UTF-16LE). Exits 0 when the\n"
         "extraction succeeds, 1 when it fails (with the reason on stderr), 2 for a\n"
         "command line it does not understand.\n"
         "\n"
         "Options:\n"
         "  --log FILE        append the log of the extraction to FILE\n"
         "  --verbose         log verbose messages too\n"
         "  --all             extract every enhancement; no track or type filter\n"
         "  --track NAME      extract only the metadata track NAME\n"
         "  --type TYPE       extract only enhancements of type TYPE\n"
         "  --subtype SUBTYPE extract only enhancements of sub-type SUBTYPE\n"
         "  --meta            set the meta-extraction flag\n"
         "  --check FILE      print the status of opening FILE as an AAF file in\n"
         "                    hexadecimal; exit 0 only for an AAF file\n"
         "  --help            show this text\n"
         "\n"
         "The DTD is read from dtd/tavro_1_0.dtd below the current directory.\n";
}

bool parseExtractOptions(int argc, char** argv, ExtractOptions& options, std::string& error) {
  std::vector<std::string> positional;
  for (int i = 1; i < argc; ++i) {
    const char* argument = argv[i];
    // The four value options only pick their target inside the chain, so one check after it covers
    // "needs a value" for all of them.
    char** valueTarget = nullptr;
    if (is(argument, "--help")) {
      options.help = true;
      return true;
    } else if (is(argument, "--verbose")) {
      options.verbose = true;
    } else if (is(argument, "--all")) {
      options.extractAll = true;
    } else if (is(argument, "--meta")) {
      options.meta = true;
    } else if (is(argument, "--log")) {
      valueTarget = &options.logPath;
    } else if (is(argument, "--track")) {
      valueTarget = &options.track;
    } else if (is(argument, "--type")) {
      valueTarget = &options.type;
    } else if (is(argument, "--subtype")) {
      valueTarget = &options.subType;
    } else if (is(argument, "--check")) {
      // The file must be the next argument; "--check" as the last argument has none.
      if (i + 1 >= argc) {
        error = "--check needs a file";
        return false;
      }
      options.check = true;
      // The path is copied into a string, while the other value options keep pointers into argv; a
      // repeated --check keeps the last file.
      options.checkPath = argv[++i];
    } else if (std::strncmp(argument, "--", 2) == 0) {
      error = std::string("unknown option ") + argument;
      return false;
    } else {
      positional.push_back(argument);
    }
    // The value is whatever comes next, even another option: "--track --all" sets track to
    // "--all". A repeated option keeps its last value.
    if (valueTarget) {
      if (i + 1 >= argc) {
        error = std::string(argument) + " needs a value";
        return false;
      }
      *valueTarget = argv[++i];
    }
  }
  // With --check, other options are parsed but not used, and any positional argument is rejected.
  if (options.check) {
    if (!positional.empty()) {
      error = "--check takes no other files";
      return false;
    }
    return true;
  }
  // Exactly two positionals are needed, input first; "a.aaf" alone or three files is an error.
  if (positional.size() != 2) {
    error = "expected INPUT.aaf and OUTPUT.xml";
    return false;
  }
  options.inputPath = positional[0];
  options.outputPath = positional[1];
  return true;
}
