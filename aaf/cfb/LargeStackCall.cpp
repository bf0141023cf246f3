/*
 * Runs the call on a new pthread with the requested stack size, raised to `PTHREAD_STACK_MIN` when
 * smaller, and joins it, so the call and what it captures outlive the thread.
 */
#include "LargeStackCall.h"

#include <limits.h>
#include <pthread.h>

#include <algorithm>

namespace aafcfb {

namespace {

void *runCall(void *call) {
  (*static_cast<const std::function<void()> *>(call))();
  return nullptr;
}

}  // namespace

bool callOnLargeStack(std::size_t stackBytes, const std::function<void()> &call) {
  pthread_attr_t attributes;
  if (pthread_attr_init(&attributes) != 0) return false;
  const std::size_t size = std::max<std::size_t>(stackBytes, PTHREAD_STACK_MIN);
  pthread_t thread;
  const bool started = pthread_attr_setstacksize(&attributes, size) == 0 &&
                       pthread_create(&thread, &attributes, runCall, const_cast<std::function<void()> *>(&call)) == 0;
  pthread_attr_destroy(&attributes);
  if (!started) return false;
  pthread_join(thread, nullptr);
  return true;
}

}  // namespace aafcfb
