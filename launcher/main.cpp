// LumasetManager: the manager launcher. Its arguments are handed on to the
// manager application; see manager_launcher.h.

#include <string>

#include "manager_launcher.h"
#include "platform/command_line.h"

int main(int argc, char** argv) {
  const std::string arguments = platform::joinArguments(argv + 1, argc - 1);
  return lumaset_manager::launchManager(arguments.c_str());
}
