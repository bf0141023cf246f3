#pragma once
// Stands in for GetModuleFileNameA of the running program's module.

#include <cstddef>

namespace platform {

// Copies the full path of the running program's file (/proc/self/exe) into
// buffer, with a terminating zero, and returns its length. When it does not
// fit the room, returns room (what the buffer then holds is cut and not a
// usable path); 0 when the path cannot be read.
std::size_t ownProgramPath(char* buffer, std::size_t room);

}  // namespace platform
