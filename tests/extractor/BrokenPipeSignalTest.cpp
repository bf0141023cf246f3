// A write to a pipe without a reader inside a hold fails with EPIPE instead
// of ending the process, and the hold leaves the thread's signals as it found
// them.
#include <gtest/gtest.h>

#include <cerrno>
#include <signal.h>
#include <time.h>
#include <unistd.h>

#include "platform/BrokenPipeSignal.h"

namespace {

sigset_t brokenPipe() {
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, SIGPIPE);
  return set;
}

bool blocked() {
  sigset_t mask;
  pthread_sigmask(SIG_BLOCK, nullptr, &mask);
  return sigismember(&mask, SIGPIPE) == 1;
}

bool pending() {
  sigset_t set;
  sigpending(&set);
  return sigismember(&set, SIGPIPE) == 1;
}

// Writes to a pipe whose read end is closed; the errno of the write.
int writeWithoutReader() {
  int ends[2];
  if (pipe(ends) != 0) return -1;
  close(ends[0]);
  errno = 0;
  const bool failed = write(ends[1], "x", 1) < 0;
  const int error = failed ? errno : 0;
  close(ends[1]);
  return error;
}

}  // namespace

TEST(BrokenPipeSignalHold, WriteWithoutReaderFailsAndLeavesNothingBehind) {
  ASSERT_FALSE(blocked());
  {
    BrokenPipeSignalHold hold;
    EXPECT_EQ(writeWithoutReader(), EPIPE);
    EXPECT_EQ(writeWithoutReader(), EPIPE);
  }
  EXPECT_FALSE(blocked());
  EXPECT_FALSE(pending());
}

TEST(BrokenPipeSignalHold, SignalTheHostAlreadyHeldStaysHeld) {
  const sigset_t set = brokenPipe();
  pthread_sigmask(SIG_BLOCK, &set, nullptr);
  raise(SIGPIPE);
  {
    BrokenPipeSignalHold hold;
    EXPECT_EQ(writeWithoutReader(), EPIPE);
  }
  EXPECT_TRUE(blocked());
  EXPECT_TRUE(pending());
  const timespec noWait{0, 0};
  sigtimedwait(&set, nullptr, &noWait);
  pthread_sigmask(SIG_UNBLOCK, &set, nullptr);
}
