// The root's "referenced properties" table: every path of pids from the
// root to a set that a weak reference in the file points into. A weak
// reference stores the index (tag) of its path.
#pragma once

#include <vector>

#include "Bytes.h"

namespace aafwriter {

class ReferencedPaths {
 public:
  // The tag of the path, adding the path when it is new.
  aafUInt16 tagOf(const std::vector<aafUInt16>& path);

  // The stream: byte order, path count, entry count, the paths with their
  // 0x0000 terminators.
  Bytes streamBytes() const;

 private:
  std::vector<std::vector<aafUInt16>> paths_;
};

}  // namespace aafwriter
