#pragma once
// LumasetManager: finds the installation through the registry, starts the
// manager application on the installation's Java runtime, pinned to the first
// processor, with the launcher's own folder as working folder, and waits
// until it ends.

#include <cstddef>
#include <string>

namespace lumaset_manager {

// Rooms of the working texts, terminating zero included.
constexpr std::size_t kVersionRoom = 256;
constexpr std::size_t kVersionKeyRoom = 256;
constexpr std::size_t kInstallLocationRoom = 260;
constexpr std::size_t kJavaPathRoom = 260;
constexpr std::size_t kLauncherPathRoom = 260;

// Shown when the installation cannot be found in the registry.
extern const char kNotInstalledMessage[];

// The install location from the registry; empty when a look-up fails.
std::string lookUpInstallLocation();

// <installLocation>/jre/bin/java into javaPath (room kJavaPathRoom); false,
// with nothing written, when it does not fit.
bool composeJavaPath(const std::string& installLocation, char* javaPath);

// The Java command line: the Java path in double quotes, the class-path text
// and the launcher's arguments, joined by blanks.
std::string composeCommandLine(const char* javaPath, const char* arguments);

// The folder part of a program path, with its trailing slash, into
// workingFolder (room kLauncherPathRoom). False when the path has no folder.
bool folderOf(const char* programPath, char* workingFolder);

// The whole program: arguments is the text of the launcher's own arguments.
// Returns the exit code: 0 after the Java program has ended (whatever its own
// exit code) or after the message, -1 when the Java process cannot be created
// or pinned. An install location too long for the Java path's room, a
// launcher path too long for its room, a Java runtime that cannot be executed
// and a working folder that cannot be entered all count as a process that
// cannot be created: -1, nothing shown, Java never runs.
int launchManager(const char* arguments);

}  // namespace lumaset_manager
