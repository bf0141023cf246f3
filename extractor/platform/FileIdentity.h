// Which file a path or an open descriptor names: its device and inode, so
// that a link (symbolic or hard) and the file it leads to compare equal.
#pragma once

#include <optional>
#include <sys/types.h>

struct FileIdentity {
  dev_t device;
  ino_t inode;

  bool operator==(const FileIdentity& other) const { return device == other.device && inode == other.inode; }
};

// The file path leads to (symbolic links followed); none when path is null
// or names no file.
std::optional<FileIdentity> identityOfPath(const char* path);

// The file an open descriptor refers to; none when it cannot be asked.
std::optional<FileIdentity> identityOfDescriptor(int descriptor);

// True when both are known and name the same file.
bool sameFile(const std::optional<FileIdentity>& a, const std::optional<FileIdentity>& b);
