/*
 * Reads the /proc/self/exe link with readlink, which does not terminate its result, so the
 * terminator is added here.
 */
#include "program_path.h"

#include <unistd.h>

namespace platform {

std::size_t ownProgramPath(char* buffer, std::size_t room) {
  if (room == 0) return 0;
  const ssize_t length = readlink("/proc/self/exe", buffer, room);
  if (length <= 0) {
    buffer[0] = '\0';
    return 0;
  }
  // A result that fills the whole room may have been cut, so it is reported as room, with the
  // buffer still terminated.
  if (static_cast<std::size_t>(length) >= room) {
    buffer[room - 1] = '\0';
    return room;
  }
  buffer[length] = '\0';
  return static_cast<std::size_t>(length);
}

}  // namespace platform
