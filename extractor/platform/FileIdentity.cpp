/*
 * Obtains a file's device and inode with stat for a path, following symbolic links, or with fstat
 * for a descriptor.
 */
#include "FileIdentity.h"

#include <sys/stat.h>

namespace {

FileIdentity identityOf(const struct stat& status) { return FileIdentity{status.st_dev, status.st_ino}; }

}  // namespace

std::optional<FileIdentity> identityOfPath(const char* path) {
  struct stat status;
  if (!path || stat(path, &status) != 0) return std::nullopt;
  return identityOf(status);
}

std::optional<FileIdentity> identityOfDescriptor(int descriptor) {
  struct stat status;
  if (fstat(descriptor, &status) != 0) return std::nullopt;
  return identityOf(status);
}

bool sameFile(const std::optional<FileIdentity>& a, const std::optional<FileIdentity>& b) {
  // Two unknown identities do not compare equal, so a failed lookup never counts as the same file.
  return a && b && *a == *b;
}
