// Keeps a broken pipe from ending the host process while the library writes.
// Writing to a pipe or FIFO whose reader has gone raises SIGPIPE, whose
// default action ends the process; the library must report the failed write
// (EPIPE) instead, without changing the process's signal dispositions.
// While a hold exists, SIGPIPE is blocked on the calling thread; when it
// ends, a SIGPIPE that the held writes raised is consumed and the thread's
// mask is restored. A SIGPIPE that was already pending is left pending.
#pragma once

#include <signal.h>

class BrokenPipeSignalHold {
 public:
  BrokenPipeSignalHold();
  BrokenPipeSignalHold(const BrokenPipeSignalHold&) = delete;
  BrokenPipeSignalHold& operator=(const BrokenPipeSignalHold&) = delete;
  ~BrokenPipeSignalHold();

 private:
  bool wasBlocked_;
  bool wasPending_;
};
