// lumaset-extract, the command-line host: its exit codes, --check, a
// document written through the shared library, the one stderr line that
// says why an extraction failed, and the log.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "ExtractionRun.h"
#include "SharedFiles.h"
#include "XmlValidation.h"

namespace {

// exitCode stays -1 when popen fails or the tool does not exit normally. output is stdout read
// from the pipe; errors is stderr, read back from a file.
struct ToolRun {
  int exitCode;
  std::string output;
  std::string errors;
  bool temporaryFilesLeft;
};

// Single quotes make the shell pass a path with blanks or percent signs as one literal argument.
std::string quoted(const std::string& text) { return "'" + text + "'"; }

// Runs the tool with a temporary folder of its own as TMPDIR, which must be
// empty again afterwards.
ToolRun runTool(const std::string& arguments) {
  // The folder, and with it the stderr file and the tool's temporary folder, lives only for this
  // call. TMPDIR is set for the tool's command alone by the assignment prefix.
  TempFolder folder;
  const std::string temporary = folder.file("tmp");
  makeFolder(temporary);
  const std::string errors = folder.file("stderr");
  std::string command = "TMPDIR=" + quoted(temporary) + " " + quoted(LUMASET_EXTRACT_PROGRAM) + " " + arguments +
                        " 2>" + quoted(errors);
  FILE* pipe = popen(command.c_str(), "r");
  ToolRun run{-1, "", "", false};
  // When no process could be started, the run reports exit code -1 with empty texts.
  if (!pipe) return run;
  char buffer[4096];
  for (size_t got; (got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) run.output.append(buffer, got);
  // pclose returns the wait status. A run ended by a signal gives -1, so it can never match an
  // expected code.
  int status = pclose(pipe);
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.errors = readBytes(errors);
  // The tool's temporary folder must be checked before TempFolder removes it at return.
  run.temporaryFilesLeft = !std::filesystem::is_empty(temporary);
  return run;
}

// The one line a run wrote on stderr, checked to be one line.
std::string errorLine(const ToolRun& run) {
  // The first line feed must be the last character, which means exactly one line and that line
  // ends in a line feed. The run must also have left its temporary folder empty.
  EXPECT_EQ(run.errors.find('\n'), run.errors.size() - 1) << run.errors;
  EXPECT_FALSE(run.temporaryFilesLeft);
  return run.errors;
}

}  // namespace

// --check prints the open status as "0x" and eight hex digits. It exits 0 for a readable AAF file
// and 1 for a text file or a missing path.
TEST(ExtractTool, CheckPrintsTheStatusAndSucceedsOnlyForAnAafFile) {
  REQUIRE_SHARED_FILE("aaf-corpus/empty.aaf");
  struct Case {
    std::string path;
    const char* output;
    int exitCode;
  };
  const Case cases[] = {
      {sharedFile("aaf-corpus/empty.aaf"), "0x00000000\n", 0},
      {sharedFile("aaf-corpus/bad/text_file.aaf"), "0x8012001d\n", 1},
      {"/no/such/file.aaf", "0x80120021\n", 1},
  };
  for (const Case& c : cases) {
    ToolRun run = runTool("--check " + quoted(c.path));
    EXPECT_EQ(run.output, c.output) << c.path;
    EXPECT_EQ(run.exitCode, c.exitCode) << c.path;
  }
}

// One run uses every option; the next drops --all and must fail on the same input.
TEST(ExtractTool, ExitCodeFollowsTheResultOfTheExtraction) {
  REQUIRE_SHARED_FILE("aaf-corpus/empty.aaf");
  TempFolder folder;
  const std::string input = quoted(sharedFile("aaf-corpus/empty.aaf"));
  const std::string xml = folder.file("out.xml");
  const std::string log = folder.file("run.log");

  // The run must exit 0 with nothing on stderr and produce a valid document. After its two-byte
  // byte order mark, the document must equal emptyAafDocument(), and the log must hold the success
  // line.
  ToolRun success = runTool("--log " + quoted(log) + " --verbose --all --track T --type URL --meta " + input + " " +
                            quoted(xml));
  EXPECT_EQ(success.exitCode, 0);
  EXPECT_EQ(success.errors, "");
  EXPECT_FALSE(success.temporaryFilesLeft);
  EXPECT_EQ(xmllintErrors(xml), "");
  EXPECT_EQ(fromUtf16le(readBytes(xml).substr(2)), emptyAafDocument());
  EXPECT_NE(readBytes(log).find("XML file " + xml + " successfully created..."), std::string::npos);

  // Without --all, a file with no enhancement to satisfy the filter exits 1 and logs the filter
  // failure.
  EXPECT_EQ(runTool("--log " + quoted(log) + " " + input + " " + quoted(xml)).exitCode, 1);
  EXPECT_NE(readBytes(log).find("Invalid filter criteria specified..."), std::string::npos);
}

// --help exits 0 and prints the usage line on stdout. No arguments, one argument, an unknown
// option or an option missing its value each exit 2.
TEST(ExtractTool, HelpAndCommandLinesItDoesNotUnderstand) {
  ToolRun help = runTool("--help");
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_NE(help.output.find("Usage: lumaset-extract"), std::string::npos);
  for (const char* arguments : {"", "only-one.aaf", "--unknown a.aaf b.xml", "--log", "--check"}) {
    EXPECT_EQ(runTool(arguments).exitCode, 2) << arguments;
  }
}

TEST(ExtractTool, FailureSaysWhyOnOneStderrLine) {
  REQUIRE_SHARED_FILE("aaf-corpus/empty.aaf");
  TempFolder folder;
  const std::string input = folder.file("in.aaf");
  writeBytes(input, readBytes(sharedFile("aaf-corpus/empty.aaf")));
  const std::string missing = folder.file("missing.aaf");
  const std::string notAaf = sharedFile("aaf-corpus/bad/text_file.aaf");
  const std::string unreachable = folder.file("no-folder/out.xml");
  const std::string out = folder.file("out.xml");
  struct Case {
    std::string arguments;
    std::string line;
  };
  // The cases are, in order: a missing input, a file that is not AAF, an output folder that does
  // not exist, an output that is the input, no filter option, and /dev/full, where opening
  // succeeds but writing fails. Messages from several steps are joined into the one stderr line.
  const Case cases[] = {
      {quoted(missing) + " " + quoted(out), "An Error Occured while opening the AAF file " + missing +
                                                " for read... File " + missing +
                                                " not found... Returning status 0x80120021 ..."},
      {quoted(notAaf) + " " + quoted(out), "File " + notAaf + " is not an AAF file... Returning status 0x8012001d ..."},
      {"--all " + quoted(input) + " " + quoted(unreachable),
       "The XML file " + unreachable + " could not be opened for write... Returning..."},
      {"--all " + quoted(input) + " " + quoted(input),
       "The XML file " + input + " is the AAF file being read; it was left as it is... Returning..."},
      {quoted(input) + " " + quoted(out), "No Enhancements were dumped... Invalid filter criteria specified..."},
      {"--all " + quoted(input) + " /dev/full",
       "The XML file /dev/full could not be written whole: No space left on device ... No Enhancements were dumped... "
       "Error(s) were encountered while extracting the AAF file " + input + " ..."},
  };
  for (const Case& c : cases) {
    ToolRun run = runTool(c.arguments);
    EXPECT_EQ(run.exitCode, 1) << c.arguments;
    const std::string line = errorLine(run);
    // rfind with position 0 returning 0 is a starts-with test for the program prefix.
    EXPECT_EQ(line.rfind("lumaset-extract: ", 0), 0u) << line;
    EXPECT_NE(line.find(c.line), std::string::npos) << line;
  }
  // The input must still equal the corpus file byte for byte.
  EXPECT_EQ(readBytes(input), readBytes(sharedFile("aaf-corpus/empty.aaf")));
}

// A log path equal to the input or the output must stop the run before anything is written. The
// output must not exist afterwards, so the log was not created there either, and the input keeps
// its bytes.
TEST(ExtractTool, LogThatIsTheInputOrTheOutputStopsTheRunUnwritten) {
  REQUIRE_SHARED_FILE("aaf-corpus/empty.aaf");
  TempFolder folder;
  const std::string input = folder.file("in.aaf");
  const std::string inputBytes = readBytes(sharedFile("aaf-corpus/empty.aaf"));
  writeBytes(input, inputBytes);
  const std::string out = folder.file("out.xml");
  for (const std::string& log : {input, out}) {
    ToolRun run = runTool("--all --log " + quoted(log) + " " + quoted(input) + " " + quoted(out));
    EXPECT_EQ(run.exitCode, 1) << log;
    EXPECT_EQ(errorLine(run), "lumaset-extract: the log " + log + " is the input or the output file; nothing was extracted\n");
    EXPECT_FALSE(fileExists(out)) << log;
  }
  EXPECT_EQ(readBytes(input), inputBytes);
}

// Runs from a folder holding an input and its own dtd/tavro_1_0.dtd, which
// a run names by its relative or its whole path.
class ExtractToolBesideDtd : public ::testing::Test {
 protected:
  // The input and the DTD are written first; then the current directory becomes the folder, so
  // that "dtd/tavro_1_0.dtd" resolves to dtd_. TearDown restores the previous directory by
  // resetting the scope.
  void SetUp() override {
    REQUIRE_SHARED_FILE("aaf-corpus/empty.aaf");
    writeBytes(input_, readBytes(sharedFile("aaf-corpus/empty.aaf")));
    makeFolder(folder_.file("dtd"));
    writeBytes(dtd_, dtdBytes_);
    inFolder_ = std::make_unique<CurrentDirectoryScope>(folder_.path());
  }
  void TearDown() override { inFolder_.reset(); }

  // The same DTD is named once relative to the current directory and once by its whole path, and
  // the tool must recognise both.
  std::vector<std::string> dtdPaths() const { return {"dtd/tavro_1_0.dtd", dtd_}; }

  // folder_ must stay declared before input_ and dtd_, because members are initialised in
  // declaration order and both paths are built from folder_.
  TempFolder folder_;
  const std::string input_ = folder_.file("in.aaf");
  const std::string dtd_ = folder_.file("dtd/tavro_1_0.dtd");
  // The project DTD is read once and compared with dtd_ after each run.
  const std::string dtdBytes_ = readBytes(LUMASET_DTD_FILE);
  std::unique_ptr<CurrentDirectoryScope> inFolder_;
};

// An output equal to the DTD is refused with exit 1 and a line naming it the DTD file, and the DTD
// keeps its bytes.
TEST_F(ExtractToolBesideDtd, OutputThatIsTheDtdIsRefusedAndTheDtdKept) {
  for (const std::string& out : dtdPaths()) {
    ToolRun run = runTool("--all " + quoted(input_) + " " + quoted(out));
    EXPECT_EQ(run.exitCode, 1) << out;
    EXPECT_NE(errorLine(run).find("The XML file " + out + " is the DTD file; it was left as it is... Returning..."),
              std::string::npos)
        << run.errors;
    EXPECT_EQ(readBytes(dtd_), dtdBytes_) << out;
  }
}

// A log equal to the DTD stops the run before the output is created and leaves the DTD byte for
// byte as it was.
TEST_F(ExtractToolBesideDtd, LogThatIsTheDtdStopsTheRunUnwritten) {
  const std::string out = folder_.file("out.xml");
  for (const std::string& log : dtdPaths()) {
    ToolRun run = runTool("--all --log " + quoted(log) + " " + quoted(input_) + " " + quoted(out));
    EXPECT_EQ(run.exitCode, 1) << log;
    EXPECT_EQ(errorLine(run),
              "lumaset-extract: the log " + log + " is the DTD that the document copies; nothing was extracted\n");
    EXPECT_FALSE(fileExists(out)) << log;
    EXPECT_EQ(readBytes(dtd_), dtdBytes_) << log;
  }
}

// A log that cannot be written is reported once on stderr, but the run still exits 0 and writes a
// valid document. /dev/full opens but fails on write; the other path fails because its folder does
// not exist.
TEST(ExtractTool, LogThatCannotBeWrittenIsReportedOnceAndTheExtractionStands) {
  REQUIRE_SHARED_FILE("aaf-corpus/empty.aaf");
  TempFolder folder;
  const std::string input = quoted(sharedFile("aaf-corpus/empty.aaf"));
  const std::string xml = folder.file("out.xml");
  const std::string unreachable = folder.file("no-folder/run.log");
  struct Case {
    std::string log;
    const char* reason;
  };
  const Case cases[] = {{"/dev/full", "No space left on device"}, {unreachable, "No such file or directory"}};
  for (const Case& c : cases) {
    ToolRun run = runTool("--all --log " + quoted(c.log) + " " + input + " " + quoted(xml));
    EXPECT_EQ(run.exitCode, 0) << c.log;
    EXPECT_EQ(errorLine(run), "lumaset-extract: the log " + c.log + " could not be written: " + c.reason + "\n");
    EXPECT_EQ(xmllintErrors(xml), "");
  }
}
