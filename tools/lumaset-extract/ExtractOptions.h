// The command line of lumaset-extract. Texts point into argv.
#pragma once

#include <string>

struct ExtractOptions {
  bool help = false;
  bool check = false;          // --check FILE: ask isAAFFile only
  std::string checkPath;
  char* logPath = nullptr;
  bool verbose = false;
  bool extractAll = false;
  char* track = nullptr;
  char* type = nullptr;
  char* subType = nullptr;
  bool meta = false;
  std::string inputPath;       // INPUT.aaf
  std::string outputPath;      // OUTPUT.xml
};

// Fills options from argv; false (with a message in error) when the command
// line is not understood.
bool parseExtractOptions(int argc, char** argv, ExtractOptions& options, std::string& error);

// The text of --help.
const char* extractUsage();
