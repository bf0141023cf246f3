// The files an extraction writes never damage the ones it reads: a document or
// log that is the input (by its path, a symbolic or a hard link), the DTD or
// each other is refused before anything is written, and a document that does
// not reach its file whole fails the extraction.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <memory>
#include <string>
#include <thread>

#include "ExtractionRun.h"
#include "SharedFiles.h"

namespace {

const char kEmptyAaf[] = "aaf-corpus/empty.aaf";

// Each test runs with the current directory set to a fresh temporary folder holding in.aaf, a byte
// copy of the shared empty AAF file, so relative output paths resolve inside that folder.
class OutputFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test is skipped rather than failed when the shared file is absent, and the directory
    // changes only after this check.
    if (!fileExists(sharedFile(kEmptyAaf))) GTEST_SKIP() << "no shared file " << kEmptyAaf;
    inFolder_ = std::make_unique<CurrentDirectoryScope>(folder_.path());
    inputBytes_ = readBytes(sharedFile(kEmptyAaf));
    writeBytes(inputPath(), inputBytes_);
  }
  // Releases the directory scope in TearDown, before the fixture's members are destroyed.
  void TearDown() override { inFolder_.reset(); }

  std::string inputPath() const { return folder_.file("in.aaf"); }
  std::string logPath() const { return folder_.file("log.txt"); }
  std::string log() const { return readBytes(logPath()); }
  // Extracts in.aaf with logging to the given path and returns what runExtraction reports.
  bool extract(const std::string& xml, const std::string& log) {
    return runExtraction(xml, inputPath(), contextLoggingTo(log, true));
  }
  static std::string createLine(const std::string& xml) { return "Creating the XML file " + xml + " for write...\n"; }

  TempFolder folder_;
  std::unique_ptr<CurrentDirectoryScope> inFolder_;
  std::string inputBytes_;
};

// Checks whether SIGPIPE is blocked in this thread or waiting as pending; the last test requires
// neither after a write to a pipe with no reader.
bool brokenPipeBlockedOrPending() {
  sigset_t blocked, pending;
  pthread_sigmask(SIG_BLOCK, nullptr, &blocked);
  sigpending(&pending);
  return sigismember(&blocked, SIGPIPE) || sigismember(&pending, SIGPIPE);
}

}  // namespace

// The document path is tried as the absolute input path, as a relative name resolved in the
// current folder, and through a symbolic and a hard link; each attempt must fail and leave the
// input's bytes unchanged.
TEST_F(OutputFilesTest, DocumentThatIsTheInputIsRefusedAndTheInputKept) {
  ASSERT_EQ(symlink(inputPath().c_str(), folder_.file("symbolic.xml").c_str()), 0);
  ASSERT_EQ(link(inputPath().c_str(), folder_.file("hard.xml").c_str()), 0);
  for (const std::string& xml : {inputPath(), std::string("in.aaf"), folder_.file("symbolic.xml"),
                                 folder_.file("hard.xml")}) {
    writeBytes(logPath(), "");
    EXPECT_FALSE(extract(xml, logPath())) << xml;
    EXPECT_EQ(readBytes(inputPath()), inputBytes_) << xml;
    const std::string refusal =
        createLine(xml) + "The XML file " + xml + " is the AAF file being read; it was left as it is...\nReturning...\n";
    // Compares only the log's tail, as long as the refusal or the whole log if it is shorter, so
    // lines written before the refusal do not matter.
    EXPECT_EQ(log().substr(log().size() - std::min(log().size(), refusal.size())), refusal);
  }
}

// A log path equal to the input, or to a document that already exists, must fail without changing
// either file.
TEST_F(OutputFilesTest, LogThatIsTheInputOrAnExistingDocumentStopsTheExtractionUnwritten) {
  const std::string xml = folder_.file("out.xml");
  writeBytes(xml, "keep me");
  EXPECT_FALSE(extract(xml, inputPath()));
  EXPECT_FALSE(extract(xml, xml));
  EXPECT_EQ(readBytes(inputPath()), inputBytes_);
  EXPECT_EQ(readBytes(xml), "keep me");
}

TEST_F(OutputFilesTest, LogThatIsTheDtdStopsTheExtractionUnwritten) {
  makeFolder(folder_.file("dtd"));
  // The DTD is placed at dtd/tavro_1_0.dtd in the current folder. Naming it as the log, by
  // relative or absolute path, must fail with the DTD intact and no document created.
  const std::string dtd = folder_.file("dtd/tavro_1_0.dtd");
  writeBytes(dtd, "<!ELEMENT InteractiveTimeline ANY>\n");
  const std::string xml = folder_.file("out.xml");
  for (const std::string& log : {std::string("dtd/tavro_1_0.dtd"), dtd}) {
    EXPECT_FALSE(extract(xml, log)) << log;
    EXPECT_EQ(readBytes(dtd), "<!ELEMENT InteractiveTimeline ANY>\n") << log;
    EXPECT_FALSE(fileExists(xml)) << log;
  }
}

TEST_F(OutputFilesTest, DocumentAtTheLogsNewPathIsRefused) {
  // The log is created first; the document then finds its path taken by it.
  const std::string xml = folder_.file("out.xml");
  // The relative log name out.xml and the document path name the same file, so the file read back
  // holds the log, which must start with the extraction line and contain the refusal.
  EXPECT_FALSE(extract(xml, "out.xml"));
  const std::string written = readBytes(xml);
  EXPECT_EQ(written.rfind("\nExtracting AAF File ", 0), 0u);
  EXPECT_NE(written.find(createLine(xml) + "The XML file " + xml +
                         " is the log file; it was left as it is...\nReturning...\n"),
            std::string::npos);
}

TEST_F(OutputFilesTest, FullDiskFailsTheExtractionAndSaysWhy) {
  // /dev/full opens for writing but fails every write with no space left, so it drives the
  // short-write path; the test is skipped where it is not writable.
  if (access("/dev/full", W_OK) != 0) GTEST_SKIP() << "no writable /dev/full";
  EXPECT_FALSE(extract("/dev/full", logPath()));
  const std::string failure = "The XML file /dev/full could not be written whole: No space left on device ...\n";
  EXPECT_NE(log().find(failure + "No Enhancements were dumped...\nError(s) were encountered while extracting the AAF file " +
                       inputPath() + " ...\n"),
            std::string::npos)
      << log();
  // No success message may appear anywhere in the log.
  EXPECT_EQ(log().find("successfully created"), std::string::npos);
}

TEST_F(OutputFilesTest, ReaderThatWentAwayFailsTheExtractionAndTheHostLivesOn) {
  // A DTD much larger than a pipe holds makes the document outlast the
  // reader, whenever it leaves.
  makeFolder(folder_.file("dtd"));
  std::string dtd;
  while (dtd.size() < 300000) dtd += "<!-- padding padding padding padding padding padding padding -->\n";
  writeBytes(folder_.file("dtd/tavro_1_0.dtd"), dtd);
  const std::string fifo = folder_.file("pipe.xml");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  // The reader takes at most two bytes and closes its end, so the extraction's later writes meet a
  // pipe with no reader.
  std::thread reader([&fifo] {
    int descriptor = open(fifo.c_str(), O_RDONLY);
    char firstBytes[2];
    if (descriptor >= 0 && read(descriptor, firstBytes, sizeof firstBytes) >= 0) close(descriptor);
  });
  const bool extracted = extract(fifo, logPath());
  // Frees a reader still waiting for a writer, should the document never
  // have been opened.
  int unblock = open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
  if (unblock >= 0) close(unblock);
  reader.join();
  EXPECT_FALSE(extracted);
  EXPECT_NE(log().find("The XML file " + fifo + " could not be written whole: Broken pipe ...\n"), std::string::npos)
      << log();
  // Besides failing with the broken-pipe text in the log, the extraction must leave SIGPIPE
  // neither blocked nor pending in this thread.
  EXPECT_FALSE(brokenPipeBlockedOrPending());
}
