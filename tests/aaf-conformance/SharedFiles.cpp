/*
 * Finds the test cases under the shared folder named at build time. aafFilesIn lists a folder's
 * .aaf files in sorted order. The case functions pair those files with expected dumps, or take
 * every file of the bad folder, and orAbsentPlaceholder guarantees at least one case.
 */
#include "SharedFiles.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;

namespace {

const fs::path kSharedDir = LUMASET_SHARED_DIR;

// Test names may hold letters, digits and '_' only.
std::string testName(const std::string& prefix, const fs::path& file) {
  // For example, the prefix "corpus" and the file "clip-2 v1.aaf" give "corpus_clip_2_v1".
  std::string name = prefix + "_" + file.stem().string();
  for (char& c : name) {
    const bool allowed = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    if (!allowed) c = '_';
  }
  return name;
}

std::vector<fs::path> aafFilesIn(const fs::path& folder) {
  std::vector<fs::path> files;
  std::error_code error;
  // The error_code overload makes a missing folder yield no files instead of throwing. The sort
  // fixes an order that directory iteration leaves unspecified.
  for (const auto& entry : fs::directory_iterator(folder, error)) {
    if (entry.is_regular_file() && entry.path().extension() == ".aaf") files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  return files;
}

std::vector<SharedFileCase> orAbsentPlaceholder(std::vector<SharedFileCase> cases) {
  if (cases.empty()) cases.push_back({"shared_folder_absent", "", ""});
  return cases;
}

}  // namespace

std::vector<SharedFileCase> expectedDumpCases() {
  std::vector<SharedFileCase> cases;
  for (const auto& [folder, prefix] : {std::pair{"aaf-corpus", "corpus"}, std::pair{"aaf-fixtures", "fixtures"}}) {
    for (const fs::path& file : aafFilesIn(kSharedDir / folder)) {
      fs::path expected = file;
      // Appends to the full file name, so "x.aaf" looks for "x.aaf.expected.json"; files without
      // one are not cases.
      expected += ".expected.json";
      if (fs::exists(expected)) cases.push_back({testName(prefix, file), file.string(), expected.string()});
    }
  }
  return orAbsentPlaceholder(std::move(cases));
}

std::vector<SharedFileCase> badFileCases() {
  std::vector<SharedFileCase> cases;
  for (const fs::path& file : aafFilesIn(kSharedDir / "aaf-corpus" / "bad")) {
    cases.push_back({testName("bad", file), file.string(), ""});
  }
  return orAbsentPlaceholder(std::move(cases));
}

void PrintTo(const SharedFileCase& file, std::ostream* out) { *out << fs::path(file.aafPath).filename().string(); }

std::string sharedFolderAbsentMessage() {
  return "no AAF files in the shared folder " + kSharedDir.string() + " (absent here); conformance not checked";
}

std::string readWholeFile(const std::string& path) {
  // Binary mode keeps every byte, so the text comparison sees the file exactly.
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}
