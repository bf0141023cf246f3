// The AAF files of the shared folder (LUMASET_SHARED_DIR) that the
// conformance tests run on: files with an expected dump, and bad files.
#pragma once

#include <ostream>
#include <string>
#include <vector>

// One test case: a file and, for dump comparisons, its expected dump. A
// case with an empty file path stands for an absent shared folder, so that
// the suite reports a skip instead of running no test.
struct SharedFileCase {
  std::string name;  // test name: the folder and the file's stem
  std::string aafPath;
  std::string expectedPath;
};

// Test output names a case by its file name.
void PrintTo(const SharedFileCase& file, std::ostream* out);

// Every *.aaf with a *.aaf.expected.json beside it in aaf-corpus/ and
// aaf-fixtures/, sorted by name.
std::vector<SharedFileCase> expectedDumpCases();

// Every *.aaf of aaf-corpus/bad/, sorted by name.
std::vector<SharedFileCase> badFileCases();

// The message of a skip for a case without a file.
std::string sharedFolderAbsentMessage();

std::string readWholeFile(const std::string& path);
