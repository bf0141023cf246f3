// The run-time loader of the AAF COM API library (libaafcoapi.so). Programs
// link this loader instead of the library: the first AAF call loads the
// library by name with dlopen and resolves its entry points. A failed load
// returns 0x8007007E (module not found) and the next call tries again.
#pragma once

#include "AAF.h"

// Loads the library named dllname (null: "libaafcoapi.so"); succeeds at once
// when a library is already loaded.
HRESULT AAFLoad(const char* dllname);

// Unloads the library if it is loaded.
HRESULT AAFUnload();

// Unloads the AAF COM API library when destroyed. The publisher holds one as
// a process-wide object, so the library goes when the publisher goes.
class AAFLoaderUnloader {
 public:
  AAFLoaderUnloader() = default;
  AAFLoaderUnloader(const AAFLoaderUnloader&) = delete;
  AAFLoaderUnloader& operator=(const AAFLoaderUnloader&) = delete;
  ~AAFLoaderUnloader();
};
