/*
 * Launches the manager. lookUpInstallLocation reads a version name from one registry key and the
 * install location from a key named after it. composeJavaPath and composeCommandLine build the
 * Java command, and folderOf derives the working folder from the launcher's own path.
 * launchManager runs these in order, creates the Java process suspended, pins it to processor 0
 * before letting it run, and waits for it. A registry failure is shown as a message; any later
 * failure returns -1.
 */
#include "manager_launcher.h"

#include <cstring>

#include "platform/command_line.h"
#include "platform/message_box.h"
#include "platform/process.h"
#include "platform/program_path.h"
#include "platform/registry.h"

namespace lumaset_manager {

using platform::BYTE;
using platform::DWORD;
using platform::HKEY;

const char kNotInstalledMessage[] =
    "Unable to launch the application because the Java\n"
    "Runtime Environment is not properly installed. Please\n"
    "re-install your software and try agian.";

namespace {

// The manager's class path (relative to the working folder) and main class.
constexpr char kClassPathText[] = "-classpath \"LumasetManager.jar:Xerces.jar\" LumasetManager";

// The value kVersionValue of this key holds the version name; the version's own key is
// kVersionKeyPrefix followed by that name.
constexpr char kCurrentVersionKey[] = "Software\\Corvane Technology\\Current Version";
constexpr char kVersionValue[] = "Lumaset";
constexpr char kVersionKeyPrefix[] = "Software\\Corvane Technology\\Lumaset\\";
constexpr char kInstallLocationValue[] = "InstallLocation";
constexpr char kJavaBelowInstallation[] = "/jre/bin/java";

// Reads a value of an open key into room bytes and closes the key. Returns the
// length of its text (up to the first zero byte or the end of the data), or
// -1 when the read fails.
long readTextAndClose(HKEY key, const char* valueName, char* room, DWORD roomSize) {
  // size goes in as the room and comes back as the number of bytes stored; the key is closed
  // before the result is checked, so it is released on both paths.
  DWORD size = roomSize;
  const platform::LONG result =
      platform::RegQueryValueExA(key, valueName, nullptr, nullptr, reinterpret_cast<BYTE*>(room), &size);
  platform::RegCloseKey(key);
  if (result != platform::ERROR_SUCCESS) return -1;
  // Stored text ends in a zero byte, and the length stops there; data with no zero gives its full
  // size. Example: "5.0" stored with its zero gives 3.
  const void* zero = std::memchr(room, '\0', size);
  return zero ? static_cast<const char*>(zero) - room : static_cast<long>(size);
}

}  // namespace

std::string lookUpInstallLocation() {
  HKEY key;
  if (platform::RegOpenKeyExA(platform::HKEY_LOCAL_MACHINE, kCurrentVersionKey, 0, platform::KEY_READ, &key) !=
      platform::ERROR_SUCCESS)
    return {};
  char version[kVersionRoom];
  const long versionLength = readTextAndClose(key, kVersionValue, version, sizeof version);
  // A failed read and an empty value both end the look-up with an empty result.
  if (versionLength <= 0) return {};

  constexpr size_t prefixLength = sizeof kVersionKeyPrefix - 1;
  // The prefix plus the version must stay at most 255 bytes, so that the terminator still fits in
  // kVersionKeyRoom.
  if (prefixLength + static_cast<size_t>(versionLength) >= kVersionKeyRoom) return {};
  char versionKey[kVersionKeyRoom];
  std::memcpy(versionKey, kVersionKeyPrefix, prefixLength);
  std::memcpy(versionKey + prefixLength, version, static_cast<size_t>(versionLength));
  versionKey[prefixLength + static_cast<size_t>(versionLength)] = '\0';

  // key is reused here; readTextAndClose has already closed the first key.
  if (platform::RegOpenKeyExA(platform::HKEY_LOCAL_MACHINE, versionKey, 0, platform::KEY_READ, &key) !=
      platform::ERROR_SUCCESS)
    return {};
  char installLocation[kInstallLocationRoom];
  const long installLength = readTextAndClose(key, kInstallLocationValue, installLocation, sizeof installLocation);
  if (installLength <= 0) return {};
  // The length excludes the zero byte, so the string holds just the path.
  return std::string(installLocation, static_cast<size_t>(installLength));
}

bool composeJavaPath(const std::string& installLocation, char* javaPath) {
  constexpr size_t tailLength = sizeof kJavaBelowInstallation - 1;
  // Example: a 247-byte location plus the 13-byte tail makes 260, which is refused, since the
  // terminator would need a 261st byte.
  if (installLocation.size() + tailLength >= kJavaPathRoom) return false;
  std::memcpy(javaPath, installLocation.data(), installLocation.size());
  // tailLength + 1 copies the tail's terminator too, which ends the path.
  std::memcpy(javaPath + installLocation.size(), kJavaBelowInstallation, tailLength + 1);
  return true;
}

std::string composeCommandLine(const char* javaPath, const char* arguments) {
  // The Java path is always quoted; the arguments text is appended unchanged.
  return platform::quoteArgument(javaPath, true) + ' ' + kClassPathText + ' ' + arguments;
}

bool folderOf(const char* programPath, char* workingFolder) {
  // Only forward slashes count, and the folder keeps its trailing slash. Example: /opt/x/launcher
  // gives a length of 7, so /opt/x/.
  const char* lastSlash = std::strrchr(programPath, '/');
  if (!lastSlash) return false;
  const size_t length = static_cast<size_t>(lastSlash - programPath) + 1;
  // The >= keeps one byte for the terminator.
  if (length >= kLauncherPathRoom) return false;
  std::memcpy(workingFolder, programPath, length);
  workingFolder[length] = '\0';
  return true;
}

int launchManager(const char* arguments) {
  const std::string installLocation = lookUpInstallLocation();
  // An empty location covers every registry failure, including a missing key or value.
  if (installLocation.empty()) {
    platform::messageBox(kNotInstalledMessage);
    return 0;
  }

  // An install location too long for the Java path: the Java runtime cannot
  // be named, so the process cannot be created.
  char javaPath[kJavaPathRoom];
  if (!composeJavaPath(installLocation, javaPath)) return -1;
  const std::string commandLine = composeCommandLine(javaPath, arguments);

  // A launcher path that does not fit its room gives no working folder.
  char launcherPath[kLauncherPathRoom];
  char workingFolder[kLauncherPathRoom];
  const size_t launcherLength = platform::ownProgramPath(launcherPath, sizeof launcherPath);
  // ownProgramPath returns the full room when the path was cut, so that case is refused along with
  // a failed read.
  if (launcherLength == 0 || launcherLength == sizeof launcherPath || !folderOf(launcherPath, workingFolder))
    return -1;

  platform::Process java;
  if (!platform::createSuspendedProcess(commandLine.c_str(), workingFolder, java)) return -1;
  // Mask 1 is processor 0; it is applied while the child is still stopped, so the program never
  // runs unpinned. On failure the stopped child is killed and reaped before its record is
  // released.
  if (!platform::setProcessAffinityMask(java, 1)) {
    platform::terminateProcess(java);
    platform::closeProcess(java);
    return -1;
  }
  const bool running = platform::resumeProcess(java);
  // The process is waited for only when its program started, because a failed resume has already
  // reaped it.
  if (running) platform::waitForProcess(java);
  platform::closeProcess(java);
  return running ? 0 : -1;
}

}  // namespace lumaset_manager
