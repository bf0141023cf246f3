/*
 * Turns a 64-bit mask into a cpu_set_t, one processor per set bit from 0 to 63, and applies it to
 * the process id with sched_setaffinity.
 */
#include <sched.h>

#include "process.h"

namespace platform {

bool setProcessAffinityMask(const Process& process, std::uint64_t mask) {
  cpu_set_t cpus;
  CPU_ZERO(&cpus);
  for (int cpu = 0; cpu < 64; ++cpu)
    if (mask & (std::uint64_t{1} << cpu)) CPU_SET(cpu, &cpus);
  return sched_setaffinity(process.id, sizeof cpus, &cpus) == 0;
}

}  // namespace platform
