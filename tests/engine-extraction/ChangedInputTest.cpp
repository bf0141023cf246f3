// The input file removed, cut short or replaced while lumaset-extract reads
// it, at points spread over its reading: a preloaded shim changes the file
// after a given number of positioned reads. The document is the one the
// untouched file gives, or (for a file cut short) the extraction fails;
// never a document without the master mob's attributes, nor with another
// file's.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "ComposedAaf.h"
#include "Compositions.h"
#include "DescriptionPieces.h"

namespace {

// The file is changed after one of this many evenly spaced counts of reads,
// the last one after every read.
constexpr long kPointsOfChange = 8;

// A clip without attributes of its own, which takes every attribute from
// its master mob; id tells one file's master mob from another's.
std::string clipOfAttributedMaster(const std::string& id) {
  return descriptionOf(
      {masterMobOf("Master", jsonList({taggedValue("Reviewer", id)}),
                   metaAttributes({taggedValue("_META_ID", id), taggedValue("_META_META Type", "Graphic")})),
       compositionOf("Edit", {timelineSlot(1, 1, "Track", "25/1", sequenceOf({clipOf(25, 1, "")}))})});
}

struct ExtractRun {
  int exitCode;
  std::string document;
};

// lumaset-extract --all with the shim preloaded and its settings given as
// environment assignments.
ExtractRun extractWithShim(const std::string& input, const std::string& output, const std::string& settings) {
  std::remove(output.c_str());
  const std::string command = settings +
                              " ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0"
                              " LD_PRELOAD='" READ_ACTION_SHIM "' '" LUMASET_EXTRACT_PROGRAM "' --all '" +
                              input + "' '" + output + "' 2>/dev/null";
  const int status = std::system(command.c_str());
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, readBytes(output)};
}

TEST(ChangedInput, TheDocumentComesFromTheFileTheExtractionOpened) {
  TempFolder folder;
  ComposedAaf original(folder, "original", clipOfAttributedMaster("MM-ORIGINAL"));
  ComposedAaf replacement(folder, "replacement", clipOfAttributedMaster("MM-REPLACEMENT"));
  ASSERT_OPENED(original);
  ASSERT_OPENED(replacement);
  const std::string input = folder.file("input.aaf");
  const std::string other = folder.file("other.aaf");
  const std::string output = folder.file("out.xml");
  const std::string readCount = folder.file("reads");
  const auto restoreFiles = [&] {
    writeBytes(input, readBytes(original.path()));
    writeBytes(other, readBytes(replacement.path()));
  };

  restoreFiles();
  const ExtractRun untouched = extractWithShim(input, output, "READ_ACTION_COUNT_FILE='" + readCount + "'");
  ASSERT_EQ(untouched.exitCode, 0);
  ASSERT_NE(fromUtf16le(untouched.document).find("value=\"MM-ORIGINAL\""), std::string::npos);
  const long reads = std::atol(readBytes(readCount).c_str());
  ASSERT_GT(reads, 0);

  const struct {
    const char* action;
    bool mayFail;
  } cases[] = {{"remove", false}, {"truncate", true}, {"replace", false}};
  for (const auto& c : cases) {
    for (long point = 1; point <= kPointsOfChange; ++point) {
      const long after = std::max(1L, reads * point / kPointsOfChange);
      SCOPED_TRACE(std::string(c.action) + " after " + std::to_string(after) + " of " + std::to_string(reads) +
                   " reads");
      restoreFiles();
      const ExtractRun run = extractWithShim(input, output,
                                             std::string("READ_ACTION=") + c.action + " READ_ACTION_AFTER=" +
                                                 std::to_string(after) + " READ_ACTION_PATH='" + input +
                                                 "' READ_ACTION_OTHER='" + other + "'");
      if (run.exitCode != 0 && c.mayFail) continue;
      EXPECT_EQ(run.exitCode, 0);
      EXPECT_EQ(run.document, untouched.document);
    }
  }
}

}  // namespace
