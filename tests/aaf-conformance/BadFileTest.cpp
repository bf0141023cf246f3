// aafdump refuses damaged and non-AAF files cleanly: within a time limit,
// with no crash and no sanitizer report, nothing on standard output, exit
// status 1 and a message that names a documented status.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <optional>

#include "DumpError.h"
#include "SharedFiles.h"
#include "Subprocess.h"

namespace {

constexpr std::chrono::seconds kRefusalTimeLimit{20};

// Files whose status is fixed: those that are not AAF files at all.
const std::map<std::string, HRESULT> kExpectedStatuses = {
    {"empty_file.aaf", AAFRESULT_NOT_AAF_FILE},
    {"text_file.aaf", AAFRESULT_NOT_AAF_FILE},
    {"png_image.aaf", AAFRESULT_NOT_AAF_FILE},
    {"cfb_not_aaf.aaf", AAFRESULT_NOT_AAF_FILE},
};

// The status that aafdump's one message names, when the text is exactly
// that message: "aafdump: <action> failed with status 0x........ (NAME)",
// optionally followed by " at <where>", then one newline. NAME is the
// status's documented name, or "undocumented".
std::optional<HRESULT> statusOfMessage(const std::string& text) {
  const std::string prefix = "aafdump: ";
  const std::string failed = " failed with status 0x";
  if (text.compare(0, prefix.size(), prefix) != 0 || text.find('\n') != text.size() - 1) return std::nullopt;
  const size_t failedAt = text.find(failed, prefix.size() + 1);
  if (failedAt == std::string::npos) return std::nullopt;
  const size_t digitsAt = failedAt + failed.size();
  const std::string digits = text.substr(digitsAt, 8);
  if (digits.size() != 8 || digits.find_first_not_of("0123456789ABCDEF") != std::string::npos) return std::nullopt;

  const auto status = static_cast<HRESULT>(std::stoul(digits, nullptr, 16));
  const char* name = aafStatusName(status);
  const std::string named = std::string(" (") + (name ? name : "undocumented") + ")";
  std::string rest = text.substr(digitsAt + digits.size());
  if (rest.compare(0, named.size(), named) != 0) return std::nullopt;
  rest.erase(0, named.size());
  const std::string at = " at ";
  const bool where = rest.size() > at.size() + 1 && rest.compare(0, at.size(), at) == 0 &&
                     rest.find_first_of(" \t", at.size()) == std::string::npos;
  if (rest != "\n" && !where) return std::nullopt;
  return status;
}

// Runs aafdump on path and checks a clean refusal; returns the status its
// message names.
HRESULT expectCleanRefusal(const std::string& path) {
  const ProcessOutcome run = runProcess({AAFDUMP_PROGRAM, path}, kRefusalTimeLimit);
  EXPECT_FALSE(run.timedOut) << "aafdump still ran after " << kRefusalTimeLimit.count() << " s";
  EXPECT_TRUE(run.exited) << "aafdump ended by signal " << run.signal << ":\n" << run.err;
  EXPECT_EQ(run.exitStatus, 1) << run.err;
  EXPECT_EQ(run.out, "");
  for (const char* report : {"Sanitizer", "runtime error:"}) {
    EXPECT_EQ(run.err.find(report), std::string::npos) << run.err;
  }

  const std::optional<HRESULT> status = statusOfMessage(run.err);
  if (!status) {
    ADD_FAILURE() << "no status message on standard error:\n" << run.err;
    return AAFRESULT_SUCCESS;
  }
  EXPECT_TRUE(AAFRESULT_FAILED(*status)) << run.err;
  EXPECT_NE(aafStatusName(*status), nullptr) << "undocumented status: " << run.err;
  return *status;
}

class BadFile : public testing::TestWithParam<SharedFileCase> {};

TEST_P(BadFile, IsRefusedWithADocumentedStatus) {
  const SharedFileCase& file = GetParam();
  if (file.aafPath.empty()) GTEST_SKIP() << sharedFolderAbsentMessage();

  const HRESULT status = expectCleanRefusal(file.aafPath);
  const auto expected = kExpectedStatuses.find(std::filesystem::path(file.aafPath).filename().string());
  if (expected != kExpectedStatuses.end()) {
    EXPECT_EQ(statusHex(status), statusHex(expected->second));
  }
}

INSTANTIATE_TEST_SUITE_P(SharedFiles, BadFile, testing::ValuesIn(badFileCases()),
                         [](const testing::TestParamInfo<SharedFileCase>& info) { return info.param.name; });

TEST(DumpTool, RefusesAMissingFileAsNotFound) {
  const HRESULT status = expectCleanRefusal("/nonexistent/folder/missing.aaf");
  EXPECT_EQ(statusHex(status), statusHex(AAFRESULT_FILE_NOT_FOUND));
}

TEST(DumpTool, AsksForExactlyOneFile) {
  for (const std::vector<std::string>& argv : {std::vector<std::string>{AAFDUMP_PROGRAM},
                                               std::vector<std::string>{AAFDUMP_PROGRAM, "a.aaf", "b.aaf"}}) {
    const ProcessOutcome run = runProcess(argv, kRefusalTimeLimit);
    EXPECT_TRUE(run.exited);
    EXPECT_EQ(run.exitStatus, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "usage: aafdump FILE\n");
  }
}

}  // namespace
