/*
 * Gives each distinct pid path a tag equal to its index in first-seen order, then writes all paths
 * as the referenced-properties stream.
 */
#include "ReferencedPaths.h"

#include "ComposeError.h"

namespace aafwriter {

aafUInt16 ReferencedPaths::tagOf(const std::vector<aafUInt16>& path) {
  for (std::size_t i = 0; i < paths_.size(); ++i)
    if (paths_[i] == path) return static_cast<aafUInt16>(i);
  if (paths_.size() == 0xffff) throw ComposeError("too many weak-reference paths");
  paths_.push_back(path);
  return static_cast<aafUInt16>(paths_.size() - 1);
}

Bytes ReferencedPaths::streamBytes() const {
  std::size_t entries = 0;
  // The entry count includes each path's terminator: paths {1, 2} and {3} give 3 + 2 = 5 entries.
  for (const auto& path : paths_) entries += path.size() + 1;
  Bytes out;
  putU8(out, 0x4c);
  putU16(out, paths_.size());
  putU32(out, entries);
  for (const auto& path : paths_) {
    for (aafUInt16 pid : path) putU16(out, pid);
    putU16(out, 0);
  }
  return out;
}

}  // namespace aafwriter
