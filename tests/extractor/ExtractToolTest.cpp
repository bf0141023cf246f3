// lumaset-extract, the command-line host: its exit codes, --check, and a
// document written through the shared library.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <sys/wait.h>

#include "ExtractionRun.h"
#include "SharedFiles.h"
#include "XmlValidation.h"

namespace {

struct ToolRun {
  int exitCode;
  std::string output;
};

ToolRun runTool(const std::string& arguments) {
  std::string command = std::string("'") + LUMASET_EXTRACT_PROGRAM + "' " + arguments + " 2>/dev/null";
  FILE* pipe = popen(command.c_str(), "r");
  ToolRun run{-1, ""};
  if (!pipe) return run;
  char buffer[4096];
  for (size_t got; (got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) run.output.append(buffer, got);
  int status = pclose(pipe);
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

std::string quoted(const std::string& text) { return "'" + text + "'"; }

}  // namespace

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

TEST(ExtractTool, ExitCodeFollowsTheResultOfTheExtraction) {
  REQUIRE_SHARED_FILE("aaf-corpus/empty.aaf");
  TempFolder folder;
  const std::string input = quoted(sharedFile("aaf-corpus/empty.aaf"));
  const std::string xml = folder.file("out.xml");
  const std::string log = folder.file("run.log");

  EXPECT_EQ(runTool("--log " + quoted(log) + " --verbose --all --track T --type URL --meta " + input + " " +
                    quoted(xml)).exitCode,
            0);
  EXPECT_EQ(xmllintErrors(xml), "");
  EXPECT_EQ(fromUtf16le(readBytes(xml).substr(2)), emptyAafDocument());
  EXPECT_NE(readBytes(log).find("XML file " + xml + " successfully created..."), std::string::npos);

  EXPECT_EQ(runTool("--log " + quoted(log) + " " + input + " " + quoted(xml)).exitCode, 1);
  EXPECT_NE(readBytes(log).find("Invalid filter criteria specified..."), std::string::npos);
}

TEST(ExtractTool, HelpAndCommandLinesItDoesNotUnderstand) {
  ToolRun help = runTool("--help");
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_NE(help.output.find("Usage: lumaset-extract"), std::string::npos);
  for (const char* arguments : {"", "only-one.aaf", "--unknown a.aaf b.xml", "--log", "--check"}) {
    EXPECT_EQ(runTool(arguments).exitCode, 2) << arguments;
  }
}
