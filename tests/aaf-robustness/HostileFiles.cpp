/*
 * Builds whole AAF files around one hostile part and reads them back through a temporary file
 * named after the running gtest test. withContent places an object as the Header's Content, while
 * withHostileProperty declares a Header property of a chosen type and stores raw bytes under it;
 * both end in writeAafFile. readBytes writes the bytes, reads them with readWholeFile and unlinks
 * the file before returning the outcome.
 */
#include "HostileFiles.h"

#include <unistd.h>

#include "FreshFile.h"

namespace robustness {

namespace {
constexpr aafUID_t kHostilePropertyId = aafmodel::auid("b0a1e3f0-0000-4000-8000-4c554d415345");
}  // namespace

Bytes withContent(MiniObject content, MiniObject dictionary) {
  MiniObject header(builtin::kHeader);
  header.strongRef(builtin::kPidHeaderContent, "Content-3b03", std::move(content));
  return writeAafFile(std::move(dictionary), std::move(header));
}

Bytes withHostileProperty(std::vector<MiniObject> types, const aafUID_t& typeId, Bytes value) {
  std::vector<MiniObject> properties;
  properties.push_back(propertyDefinition(kHostilePropertyId, "Hostile", typeId, kPidHostile));
  std::vector<MiniObject> classes;
  classes.push_back(classDefinition(builtin::kHeader, "Header", builtin::kInterchangeObject, std::move(properties)));
  MiniObject header(builtin::kHeader);
  header.data(kPidHostile, std::move(value));
  header.strongRef(builtin::kPidHeaderContent, "Content-3b03", MiniObject(builtin::kContentStorage));
  return writeAafFile(metaDictionary(std::move(classes), std::move(types)), std::move(header));
}

std::string testFilePath() {
  const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
  std::string name = std::string(test->test_suite_name()) + "-" + test->name();
  // Parameterised test names contain '/', which would name a subdirectory, so each one becomes
  // '-'.
  for (char& c : name) {
    if (c == '/') c = '-';
  }
  return testing::TempDir() + "aaf-robustness-" + name + ".aaf";
}

ReadOutcome readBytes(const Bytes& file) {
  const std::string path = testFilePath();
  // A failed write is returned as an E_FAIL outcome naming the path, so the test's status check
  // fails visibly.
  if (!writeFreshFile(path, file.data(), file.size())) return ReadOutcome{E_FAIL, "cannot write " + path};
  ReadOutcome outcome = readWholeFile(path);
  ::unlink(path.c_str());
  return outcome;
}

}  // namespace robustness
