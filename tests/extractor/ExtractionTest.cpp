// Extractions of real AAF files through the exported interface: the open
// and create failures with their log lines, the document frame, the result
// rule, and paths that must be logged as they are.
#include <gtest/gtest.h>

#include <clocale>
#include <memory>
#include <string>
#include <unistd.h>

#include "CurrentContext.h"
#include "ExtractionRun.h"
#include "SharedFiles.h"
#include "XmlValidation.h"

namespace {

// A corpus file whose extraction yields emptyAafDocument(): the header summary without any
// META_Track.
const char kEmptyAaf[] = "aaf-corpus/empty.aaf";

class ExtractionTest : public ::testing::Test {
 protected:
  // Runs happen inside the empty temporary folder, which has no dtd/ folder, so the DTD warnings
  // are expected unless a test creates one.
  void SetUp() override { inFolder_ = std::make_unique<CurrentDirectoryScope>(folder_.path()); }
  void TearDown() override { inFolder_.reset(); }

  std::string logPath() const { return folder_.file("log.txt"); }
  std::string log() const { return readBytes(logPath()); }
  std::string xmlPath() const { return folder_.file("out.xml"); }

  // The document at path, which must be complete and valid.
  std::string validDocument(const std::string& path) {
    std::string bytes = readBytes(path);
    EXPECT_EQ(bytes.substr(0, 2), kByteOrderMark);
    EXPECT_EQ(xmllintErrors(path), "");
    return fromUtf16le(bytes.substr(2));
  }

  // Each extraction's log begins with an empty line, from the leading line feed, followed by the
  // two opening lines.
  static std::string openingLines(const std::string& aafPath) {
    return "\nExtracting AAF File " + aafPath + " ...\nOpening the AAF file " + aafPath + " for read...\n";
  }
  static std::string dtdWarnings() {
    return "Warning: The  DTD \"tavro_1_0.dtd\" could not be found/dumped ...\nDumping only the XML file...\n"
           "The XML file generated must be validated against the \"tavro_1_0.dtd\"...\n";
  }
  // The log of an extraction of a file with no composition, without a DTD.
  static std::string logOfFileWithoutCompositions(const std::string& aafPath, const std::string& xmlPath,
                                                  bool extractAll) {
    std::string log = openingLines(aafPath) + "Creating the XML file " + xmlPath + " for write...\n" + dtdWarnings() +
                      "No Enhancements were dumped...\n";
    if (extractAll) return log + "XML file " + xmlPath + " successfully created...\n";
    return log + "Invalid filter criteria specified...\nThe AAF file \"" + aafPath +
           "\" does not have any enhancement that satisfies the specified filter criteria.\n"
           "Error(s) were encountered while extracting the AAF file " +
           aafPath + " ...\n";
  }

  TempFolder folder_;
  std::unique_ptr<CurrentDirectoryScope> inFolder_;
};

}  // namespace

// Each case empties the log and puts "keep me" at the XML path. A failed open must return false,
// log the cause and status, and leave that file untouched, because the XML file is only created
// after the open.
TEST_F(ExtractionTest, FailedOpenLogsTheCauseAndLeavesTheXmlPathAlone) {
  REQUIRE_SHARED_FILE("aaf-corpus/bad/text_file.aaf");
  struct Case {
    std::string aafPath;
    std::string causeLine;
    const char* status;
  };
  const std::string missing = folder_.file("missing.aaf");
  const std::string notAaf = sharedFile("aaf-corpus/bad/text_file.aaf");
  const std::string truncated = sharedFile("aaf-corpus/bad/truncated_in_header.aaf");
  const Case cases[] = {
      {missing, "File " + missing + " not found...", "0x80120021"},
      {notAaf, "File " + notAaf + " is not an AAF file...", "0x8012001d"},
      {truncated, "Other error opening file " + truncated + " ...", "0x80120017"},
  };
  for (const Case& c : cases) {
    writeBytes(logPath(), "");
    writeBytes(xmlPath(), "keep me");
    EXPECT_FALSE(runExtraction(xmlPath(), c.aafPath, contextLoggingTo(logPath(), true))) << c.aafPath;
    EXPECT_EQ(log(), openingLines(c.aafPath) + "An Error Occured while opening the AAF file " + c.aafPath +
                         " for read...\n" + c.causeLine + "\nReturning status " + c.status + " ...\n");
    EXPECT_EQ(readBytes(xmlPath()), "keep me");
  }
}

// When the XML file cannot be created, the extraction logs the failure and returns false, and no
// file appears at that path.
TEST_F(ExtractionTest, XmlFileThatCannotBeCreatedEndsTheExtraction) {
  REQUIRE_SHARED_FILE(kEmptyAaf);
  const std::string aafPath = sharedFile(kEmptyAaf);
  const std::string unreachable = folder_.file("no-such-folder/out.xml");
  EXPECT_FALSE(runExtraction(unreachable, aafPath, contextLoggingTo(logPath(), true)));
  EXPECT_EQ(log(), openingLines(aafPath) + "Creating the XML file " + unreachable + " for write...\nThe XML file " +
                       unreachable + " could not be opened for write...\nReturning...\n");
  EXPECT_FALSE(fileExists(unreachable));
}

// Both settings write the same valid document; only the result and the tail of the log depend on
// extractAll.
TEST_F(ExtractionTest, FileWithoutCompositionsGivesTheHeaderSummaryAndSucceedsOnlyWithExtractAll) {
  REQUIRE_SHARED_FILE(kEmptyAaf);
  const std::string aafPath = sharedFile(kEmptyAaf);
  for (bool extractAll : {true, false}) {
    writeBytes(logPath(), "");
    EXPECT_EQ(runExtraction(xmlPath(), aafPath, contextLoggingTo(logPath(), extractAll)), extractAll);
    EXPECT_EQ(validDocument(xmlPath()), emptyAafDocument());
    EXPECT_EQ(log(), logOfFileWithoutCompositions(aafPath, xmlPath(), extractAll));
  }
}

// The DTD is copied into the internal subset and followed by "\n\n]>\n", and the log then holds no
// DTD warning.
TEST_F(ExtractionTest, DtdInTheCurrentDirectoryBecomesTheInternalSubset) {
  REQUIRE_SHARED_FILE(kEmptyAaf);
  const std::string dtd = readBytes(projectDtdPath());
  makeFolder(folder_.file("dtd"));
  writeBytes(folder_.file("dtd/tavro_1_0.dtd"), dtd);
  EXPECT_TRUE(runExtraction(xmlPath(), sharedFile(kEmptyAaf), contextLoggingTo(logPath(), true)));
  EXPECT_EQ(validDocument(xmlPath()), emptyAafDocument("<!DOCTYPE InteractiveTimeline[\n" + dtd + "\n\n]>\n"));
  EXPECT_EQ(log().find("DTD"), std::string::npos);
}

// The second run appends to the same log, so the file holds both blocks in run order, and the
// second block ends with the filter failure.
TEST_F(ExtractionTest, TwoExtractionsAppendToOneLog) {
  REQUIRE_SHARED_FILE(kEmptyAaf);
  const std::string aafPath = sharedFile(kEmptyAaf);
  const std::string secondXml = folder_.file("second.xml");
  EXPECT_TRUE(runExtraction(xmlPath(), aafPath, contextLoggingTo(logPath(), true)));
  EXPECT_FALSE(runExtraction(secondXml, aafPath, contextLoggingTo(logPath(), false)));
  EXPECT_EQ(log(), logOfFileWithoutCompositions(aafPath, xmlPath(), true) +
                       logOfFileWithoutCompositions(aafPath, secondXml, false));
}

// Percent signs in folder and file names must reach the log exactly as written, never read as
// format conversions. The symlink gives the corpus file such a name.
TEST_F(ExtractionTest, PathsHoldingPercentSignsAreLoggedUnchanged) {
  REQUIRE_SHARED_FILE(kEmptyAaf);
  const std::string folder = folder_.file("100%s%n%d%%");
  makeFolder(folder);
  const std::string aafPath = folder + "/clip%s.aaf";
  ASSERT_EQ(symlink(sharedFile(kEmptyAaf).c_str(), aafPath.c_str()), 0);
  const std::string xml = folder + "/out%n.xml";
  EXPECT_TRUE(runExtraction(xml, aafPath, contextLoggingTo(logPath(), true)));
  EXPECT_EQ(log(), logOfFileWithoutCompositions(aafPath, xml, true));
  EXPECT_EQ(validDocument(xml), emptyAafDocument());
}

TEST_F(ExtractionTest, OverlongPathsAreCutInTheLogOnly) {
  REQUIRE_SHARED_FILE(kEmptyAaf);
  std::string folder = folder_.path();
  for (int i = 0; i < 5; ++i) folder += "/" + std::string(200, static_cast<char>('a' + i));
  makeFolder(folder);
  const std::string aafPath = folder + "/input.aaf";
  ASSERT_GT(aafPath.size(), 1023u);
  ASSERT_EQ(symlink(sharedFile(kEmptyAaf).c_str(), aafPath.c_str()), 0);
  const std::string xml = folder + "/out.xml";

  // The extraction itself uses the full paths and must still succeed.
  EXPECT_TRUE(runExtraction(xml, aafPath, contextLoggingTo(logPath(), true)));
  EXPECT_EQ(validDocument(xml), emptyAafDocument());
  // Every line that holds a path is cut to 1023 units (its leading line feed
  // counts); the others stand whole.
  std::string expected;
  // The first message starts with its line feed, which counts toward the 1023 kept; the DTD
  // warnings and "No Enhancements" lines are short and stand whole.
  for (std::string message : {"\nExtracting AAF File " + aafPath + " ...", "Opening the AAF file " + aafPath + " for read...",
                              "Creating the XML file " + xml + " for write..."}) {
    expected += message.substr(0, 1023) + "\n";
  }
  expected += dtdWarnings() + "No Enhancements were dumped...\n";
  expected += ("XML file " + xml + " successfully created...").substr(0, 1023) + "\n";
  EXPECT_EQ(log(), expected);
}

// The context the call is made on writes no log; the settings argument decides where logging goes,
// and gCurrentContext keeps its log after the call.
TEST_F(ExtractionTest, SettingsComeOnlyFromTheContextArgumentAndStayCurrent) {
  REQUIRE_SHARED_FILE(kEmptyAaf);
  AAFExtractorContext host = contextLoggingTo(folder_.file("host.log"), true);
  AAFExtractorContext settings = contextLoggingTo(logPath(), true);
  WidePathArgument xml(xmlPath());
  WidePathArgument aaf(sharedFile(kEmptyAaf));
  EXPECT_TRUE(host.ExtractAAFtoXML(xml.get(), aaf.get(), settings));
  EXPECT_FALSE(fileExists(folder_.file("host.log")));
  EXPECT_TRUE(fileExists(logPath()));
  EXPECT_EQ(gCurrentContext.getLog(), settings.getLog());
}

// A default context writes no log file, and the run returns false, while the document is still
// written whole and valid.
TEST_F(ExtractionTest, DefaultContextWritesNoLogAndRunsAllTheSame) {
  REQUIRE_SHARED_FILE(kEmptyAaf);
  EXPECT_FALSE(runExtraction(xmlPath(), sharedFile(kEmptyAaf), AAFExtractorContext()));
  EXPECT_EQ(validDocument(xmlPath()), emptyAafDocument());
  EXPECT_FALSE(fileExists(logPath()));
}

// The char* form is called with UTF-8 paths while the C.UTF-8 locale is set.
TEST_F(ExtractionTest, NarrowFormTakesUtf8Paths) {
  REQUIRE_SHARED_FILE(kEmptyAaf);
  const std::string aafPath = folder_.file("Caf\xC3\xA9 \xE6\x97\xA5.aaf");
  ASSERT_EQ(symlink(sharedFile(kEmptyAaf).c_str(), aafPath.c_str()), 0);
  const std::string xml = folder_.file("\xC3\xA9t\xC3\xA9.xml");
  const char* previous = std::setlocale(LC_ALL, nullptr);
  std::string previousLocale = previous ? previous : "C";
  // The previous locale is saved before switching, and the test skips if C.UTF-8 is not available.
  if (!std::setlocale(LC_ALL, "C.UTF-8")) GTEST_SKIP() << "no C.UTF-8 locale";

  // These are copies because the narrow form takes non-const char pointers.
  std::string narrowXml = xml, narrowAaf = aafPath;
  AAFExtractorContext host;
  bool extracted = host.ExtractAAFtoXML(&narrowXml[0], &narrowAaf[0], contextLoggingTo(logPath(), true));
  // The locale is restored right after the call and before any expectation, so a failing check
  // cannot leave it changed.
  std::setlocale(LC_ALL, previousLocale.c_str());

  EXPECT_TRUE(extracted);
  EXPECT_EQ(validDocument(xml), emptyAafDocument());
  EXPECT_EQ(log(), logOfFileWithoutCompositions(aafPath, xml, true));
}
