// A failed dump takes back what it wrote to a regular file on standard
// output, whether the file was opened to append or at a position, and
// leaves the text that was there before.
#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "SharedFiles.h"
#include "StandardOutput.h"

namespace {

// Runs use(sink) with standard output on `fd`, then puts it back.
template <typename Use>
void withStandardOutputOn(int fd, Use use) {
  std::fflush(stdout);
  const int saved = dup(STDOUT_FILENO);
  ASSERT_GE(saved, 0);
  ASSERT_EQ(dup2(fd, STDOUT_FILENO), STDOUT_FILENO);
  StandardOutputSink sink;
  use(sink);
  dup2(saved, STDOUT_FILENO);
  close(saved);
}

std::string temporaryPath() {
  char path[] = "/tmp/aafdump-output-XXXXXX";
  const int fd = mkstemp(path);
  close(fd);
  return path;
}

TEST(StandardOutput, RetractLeavesARegularFileAsItWasBefore) {
  const std::string text(200000, 'x');
  for (const int mode : {O_WRONLY, O_WRONLY | O_APPEND}) {
    const std::string path = temporaryPath();
    const int fd = open(path.c_str(), mode);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(write(fd, "before\n", 7), 7);
    bool failed = true;
    withStandardOutputOn(fd, [&](StandardOutputSink& sink) {
      sink.write(text.data(), text.size());
      failed = sink.failed();
      sink.retract();
      // Whatever is written next follows the earlier text.
      ASSERT_EQ(write(STDOUT_FILENO, "after\n", 6), 6);
    });
    close(fd);
    EXPECT_FALSE(failed);
    EXPECT_EQ(readWholeFile(path), "before\nafter\n") << "mode " << mode;
    std::remove(path.c_str());
  }
}

TEST(StandardOutput, AFailedWriteIsReportedAndTheRestDropped) {
  const std::string path = temporaryPath();
  const int fd = open(path.c_str(), O_RDONLY);
  ASSERT_GE(fd, 0);
  bool failed = false;
  withStandardOutputOn(fd, [&](StandardOutputSink& sink) {
    sink.write("{", 1);
    sink.write("}", 1);
    failed = sink.failed();
  });
  close(fd);
  EXPECT_TRUE(failed);
  std::remove(path.c_str());
}

}  // namespace
