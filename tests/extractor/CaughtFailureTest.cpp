// Failure paths of the extraction that real files cannot produce, run
// against a stand-in AAF library: a failure caught after the XML file was
// created, and the AAF file closed on every way out.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "AAFLoader.h"
#include "ExtractionRun.h"
#include "FakeAAFLibrary.h"
#include "TestFiles.h"

namespace {

// Each test loads FAKE_AAF_LIBRARY through AAFLoad and runs with the temporary folder as its
// current directory; the directory scope ends in TearDown.
class CaughtFailureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(AAFLoad(FAKE_AAF_LIBRARY), 0);
    inFolder_ = std::make_unique<CurrentDirectoryScope>(folder_.path());
  }
  void TearDown() override { inFolder_.reset(); }

  std::string logPath() const { return folder_.file("log.txt"); }
  std::string log() const { return readBytes(logPath()); }

  TempFolder folder_;
  std::unique_ptr<CurrentDirectoryScope> inFolder_;
};

}  // namespace

// Runs once with extractAll true and once false. In both cases runExtraction fails after creating
// the XML file, the file keeps only the byte-order mark, and the AAF file is closed exactly once
// with none left open. With extractAll false the log gains two lines about the filter criteria.
TEST_F(CaughtFailureTest, FailureAfterTheXmlFileExistsLeavesOnlyWhatWasWritten) {
  const std::string aafPath = folder_.file("opens.aaf");
  const std::string xmlPath = folder_.file("out.xml");
  for (bool extractAll : {true, false}) {
    // The log is emptied on each pass so that the comparison covers only this run.
    writeBytes(logPath(), "");
    // Counted before the run so the check below proves a single close per run.
    int closedBefore = fakeClosedFiles(FAKE_AAF_LIBRARY);
    EXPECT_FALSE(runExtraction(xmlPath, aafPath, contextLoggingTo(logPath(), extractAll)));
    // The header could not be had: the document holds the byte-order mark.
    EXPECT_EQ(readBytes(xmlPath), kByteOrderMark);
    std::string expected = "\nExtracting AAF File " + aafPath + " ...\nOpening the AAF file " + aafPath +
                           " for read...\nCreating the XML file " + xmlPath +
                           " for write...\n***Exception Caught. Returning Status : 0x8012001a ***\n\n"
                           "No Enhancements were dumped...\n";
    if (!extractAll) {
      expected += "Invalid filter criteria specified...\nThe AAF file \"" + aafPath +
                  "\" does not have any enhancement that satisfies the specified filter criteria.\n";
    }
    expected += "Error(s) were encountered while extracting the AAF file " + aafPath + " ...\n";
    EXPECT_EQ(log(), expected);
    EXPECT_EQ(fakeClosedFiles(FAKE_AAF_LIBRARY), closedBefore + 1);
    EXPECT_EQ(fakeLiveFiles(FAKE_AAF_LIBRARY), 0);
  }
}

// The XML file's folder does not exist, so creating it fails; the AAF file is still closed once
// and the log reports the failed open.
TEST_F(CaughtFailureTest, AafFileIsClosedWhenTheXmlFileCannotBeCreated) {
  const std::string aafPath = folder_.file("opens.aaf");
  const std::string xmlPath = folder_.file("no-such-folder/out.xml");
  int closedBefore = fakeClosedFiles(FAKE_AAF_LIBRARY);
  EXPECT_FALSE(runExtraction(xmlPath, aafPath, contextLoggingTo(logPath(), true)));
  EXPECT_EQ(fakeClosedFiles(FAKE_AAF_LIBRARY), closedBefore + 1);
  EXPECT_EQ(fakeLiveFiles(FAKE_AAF_LIBRARY), 0);
  EXPECT_NE(log().find("could not be opened for write...\nReturning...\n"), std::string::npos);
}

// isAAFFile returns 0 for this file and closes what it opened, leaving no file open.
TEST_F(CaughtFailureTest, IsAAFFileClosesAndReleasesTheFileItOpened) {
  int closedBefore = fakeClosedFiles(FAKE_AAF_LIBRARY);
  char path[] = "opens.aaf";
  EXPECT_EQ(isAAFFile(path), 0);
  EXPECT_EQ(fakeClosedFiles(FAKE_AAF_LIBRARY), closedBefore + 1);
  EXPECT_EQ(fakeLiveFiles(FAKE_AAF_LIBRARY), 0);
}
