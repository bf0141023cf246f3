// Reads an AAF file the way the dump tool and the extraction do, through
// the public interfaces of the reader linked into the program.
#pragma once

#include <string>

#include "AAFResult.h"

namespace robustness {

struct ReadOutcome {
  HRESULT status = AAFRESULT_SUCCESS;  // of the first call that failed
  std::string message;                 // what failed and where, when it failed
};

// The canonical dump of the file, then every mob of its Header with its
// MobID (a second open, which shares the first one's parse).
ReadOutcome readWholeFile(const std::string& path);

}  // namespace robustness
