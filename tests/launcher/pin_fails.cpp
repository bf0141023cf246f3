// Linked into LumasetManagerPinFails in place of the real pinning: pinning a
// process to processors always fails, as when the first processor is not
// available to it.

#include <cerrno>

#include "platform/process.h"

namespace platform {

bool setProcessAffinityMask(const Process&, std::uint64_t) {
  errno = EINVAL;
  return false;
}

}  // namespace platform
