// aafdump against the expected dumps of the shared corpus (files of real
// editors) and fixtures (files of another writer): the parsed trees must be
// identical, then the texts byte for byte.
#include <gtest/gtest.h>

#include <chrono>

#include "DumpComparison.h"
#include "SharedFiles.h"
#include "Subprocess.h"

namespace {

using nlohmann::json;

// runProcess takes this as milliseconds; a dump still running after 120 s is killed and reported
// as timed out.
constexpr std::chrono::seconds kDumpTimeLimit{120};

class ExpectedDump : public testing::TestWithParam<SharedFileCase> {};

TEST_P(ExpectedDump, IsReproducedExactly) {
  const SharedFileCase& file = GetParam();
  // When no file is found, expectedDumpCases returns a single case with an empty path, and that
  // case becomes a skip rather than a run on nothing.
  if (file.aafPath.empty()) GTEST_SKIP() << sharedFolderAbsentMessage();

  const ProcessOutcome run = runProcess({AAFDUMP_PROGRAM, file.aafPath}, kDumpTimeLimit);
  ASSERT_FALSE(run.timedOut) << "aafdump did not finish within " << kDumpTimeLimit.count() << " s";
  ASSERT_TRUE(run.exited && run.exitStatus == 0)
      << "aafdump failed (exit " << run.exitStatus << ", signal " << run.signal << "):\n" << run.err;

  const std::string expectedText = readWholeFile(file.expectedPath);
  const json expected = json::parse(expectedText);
  json actual;
  // FAIL() returns from the test, so output that is not JSON ends here with the parser's message
  // and is never compared.
  try {
    actual = json::parse(run.out);
  } catch (const json::parse_error& error) {
    FAIL() << "aafdump's output is not JSON: " << error.what();
  }
  // The trees are compared first, and a difference stops the test, so a text difference reported
  // below concerns only how two equal trees are written.
  const std::optional<std::string> treeDifference = firstJsonDifference(expected, actual);
  ASSERT_FALSE(treeDifference) << *treeDifference;

  const std::optional<std::string> textDifference = firstTextDifference(expectedText, run.out);
  EXPECT_FALSE(textDifference) << "the trees agree but the text form differs, " << *textDifference;
}

// Each test is named after its case; testName keeps names to letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(SharedFiles, ExpectedDump, testing::ValuesIn(expectedDumpCases()),
                         [](const testing::TestParamInfo<SharedFileCase>& info) { return info.param.name; });

}  // namespace
