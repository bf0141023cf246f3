// Runs a call that recurses deeply on a thread of its own, whose stack is
// sized for it, so that the depth does not depend on how much stack the
// calling thread has (a host's threads may have as little as a few hundred
// KiB).
#pragma once

#include <cstddef>
#include <functional>

namespace aafcfb {

// Runs call on a new thread with a stack of at least stackBytes and waits
// for it to return. False, without running call, when no such thread can be
// made (the stack cannot be allocated).
bool callOnLargeStack(std::size_t stackBytes, const std::function<void()> &call);

}  // namespace aafcfb
