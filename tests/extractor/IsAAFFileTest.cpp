// isAAFFile in both forms, on real files.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <unistd.h>

#include "CurrentContext.h"
#include "ExtractionRun.h"
#include "ExtractionState.h"
#include "SharedFiles.h"

namespace {

// Copies the path so that isAAFFile can receive it as a non-const char*.
uint32_t narrowStatus(const std::string& path) {
  std::string argument = path;
  return static_cast<uint32_t>(isAAFFile(&argument[0]));
}

// WidePathArgument holds the path for the unsigned short* form of isAAFFile.
uint32_t wideStatus(const std::string& path) {
  WidePathArgument argument(path);
  return static_cast<uint32_t>(isAAFFile(argument.get()));
}

}  // namespace

TEST(IsAAFFile, BothFormsReturnTheStatusOfTheOpen) {
  REQUIRE_SHARED_FILE("aaf-corpus/empty.aaf");
  TempFolder folder;
  const std::string accented = folder.file("\xC3\xA9t\xC3\xA9 \xE6\x97\xA5.aaf");
  ASSERT_EQ(symlink(sharedFile("aaf-corpus/test_file_01.aaf").c_str(), accented.c_str()), 0);
  struct Case {
    std::string path;
    uint32_t status;
  };
  // Each path must give the same status from both forms: 0 for an AAF file or a link to one,
  // 0x8012001D for a text file and for a zero-length file, and 0x80120021 for a missing file and
  // for an empty path.
  const Case cases[] = {
      {sharedFile("aaf-corpus/empty.aaf"), 0},
      {accented, 0},
      {sharedFile("aaf-corpus/bad/text_file.aaf"), 0x8012001D},
      {sharedFile("aaf-corpus/bad/empty_file.aaf"), 0x8012001D},
      {folder.file("missing.aaf"), 0x80120021},
      {"", 0x80120021},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(wideStatus(c.path), c.status) << c.path;
    EXPECT_EQ(narrowStatus(c.path), c.status) << c.path;
  }
  // A null pointer gives the same status through either form.
  EXPECT_EQ(isAAFFile(static_cast<char*>(nullptr)), isAAFFile(static_cast<unsigned short*>(nullptr)));
}

TEST(IsAAFFile, TouchesNeitherTheSettingsNorTheExtractionState) {
  REQUIRE_SHARED_FILE("aaf-corpus/empty.aaf");
  AAFExtractorContext settings;
  settings.setbVerboseLog();
  // Settings and walk mode are set to values other than their defaults first, so a reset by
  // isAAFFile would show in the two checks below.
  gCurrentContext = settings;
  WalkMode = kWalkTaggedValue;
  EXPECT_EQ(narrowStatus(sharedFile("aaf-corpus/empty.aaf")), 0u);
  EXPECT_TRUE(gCurrentContext.getbVerboseLog());
  EXPECT_EQ(WalkMode, kWalkTaggedValue);
}
