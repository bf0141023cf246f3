// The DOCTYPE: the DTD of <current directory>/dtd copied in line by line, or
// a reference to it by name with two warnings in the log.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "DocumentFrame.h"
#include "TavroAppLog.h"
#include "TestFiles.h"

namespace {

class DoctypeTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(gAppLog.openLog(folder_.file("log.txt").c_str(), "write")); }
  void TearDown() override { gAppLog.closeLog(); }

  void placeDtd(const std::string& contents) {
    makeFolder(folder_.file("dtd"));
    writeBytes(folder_.file("dtd/tavro_1_0.dtd"), contents);
  }

  // The DOCTYPE written from the current folder, as UTF-8 text; copied
  // tells whether writeDoctype reported the DTD as copied in.
  std::string doctype(bool& copied) {
    CurrentDirectoryScope inFolder(folder_.path());
    FILE* xml = std::tmpfile();
    copied = writeDoctype(xml);
    std::fflush(xml);
    std::rewind(xml);
    std::string bytes;
    char buffer[4096];
    for (size_t got; (got = std::fread(buffer, 1, sizeof buffer, xml)) > 0;) bytes.append(buffer, got);
    std::fclose(xml);
    return fromUtf16le(bytes);
  }

  std::string log() {
    gAppLog.closeLog();
    return readBytes(folder_.file("log.txt"));
  }

  TempFolder folder_;
};

}  // namespace

TEST_F(DoctypeTest, ReadableDtdIsCopiedLineByLineUpToTheEndOfTheFile) {
  struct Case {
    const char* name;
    std::string dtd;
    std::string expected;
  };
  const std::string longLine(5000, 'x');
  const Case cases[] = {
      {"two lines", "A\nB\n", "<!DOCTYPE InteractiveTimeline[\nA\nB\n\n\n]>\n"},
      {"empty", "", "<!DOCTYPE InteractiveTimeline[\n\n\n]>\n"},
      {"no final line feed", "A\nB", "<!DOCTYPE InteractiveTimeline[\nA\nB\n\n]>\n"},
      {"CR LF line ends", "A\r\nB\r\n", "<!DOCTYPE InteractiveTimeline[\nA\nB\n\n\n]>\n"},
      {"5000-byte line", longLine, "<!DOCTYPE InteractiveTimeline[\n" + longLine + "\n\n]>\n"},
      {"percent signs", "<!-- %s %d %n -->\n", "<!DOCTYPE InteractiveTimeline[\n<!-- %s %d %n -->\n\n\n]>\n"},
  };
  for (const Case& c : cases) {
    placeDtd(c.dtd);
    bool copied = false;
    EXPECT_EQ(doctype(copied), c.expected) << c.name;
    EXPECT_TRUE(copied) << c.name;
  }
  EXPECT_EQ(log(), "");
}

TEST_F(DoctypeTest, MissingDtdIsReferencedByNameWithTwoWarnings) {
  makeFolder(folder_.file("dtd"));  // the folder alone is not enough
  bool copied = true;
  EXPECT_EQ(doctype(copied), "<!DOCTYPE InteractiveTimeline SYSTEM \"tavro_1_0.dtd\">\n");
  EXPECT_FALSE(copied);
  EXPECT_EQ(log(),
            "Warning: The  DTD \"tavro_1_0.dtd\" could not be found/dumped ...\nDumping only the XML file...\n"
            "The XML file generated must be validated against the \"tavro_1_0.dtd\"...\n");
}
