/*
 * Blocks SIGPIPE on the calling thread while the hold lives, so the destructor can consume only a
 * SIGPIPE raised during the hold and unblock it only if the constructor was the one that blocked
 * it.
 */
#include "BrokenPipeSignal.h"

#include <pthread.h>
#include <time.h>

namespace {

sigset_t brokenPipeSet() {
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, SIGPIPE);
  return set;
}

bool brokenPipePending() {
  sigset_t pending;
  return sigpending(&pending) == 0 && sigismember(&pending, SIGPIPE) == 1;
}

}  // namespace

BrokenPipeSignalHold::BrokenPipeSignalHold() {
  const sigset_t brokenPipe = brokenPipeSet();
  sigset_t previous;
  pthread_sigmask(SIG_BLOCK, &brokenPipe, &previous);
  // Both flags are taken after blocking, so a SIGPIPE raised before the hold is seen as already
  // pending and left alone.
  wasBlocked_ = sigismember(&previous, SIGPIPE) == 1;
  wasPending_ = brokenPipePending();
}

BrokenPipeSignalHold::~BrokenPipeSignalHold() {
  const sigset_t brokenPipe = brokenPipeSet();
  if (!wasPending_ && brokenPipePending()) {
    const timespec noWait{0, 0};
    // A zero timeout makes sigtimedwait take the pending SIGPIPE without waiting; it must happen
    // while still blocked, or unblocking would deliver it.
    sigtimedwait(&brokenPipe, nullptr, &noWait);
  }
  if (!wasBlocked_) pthread_sigmask(SIG_UNBLOCK, &brokenPipe, nullptr);
}
