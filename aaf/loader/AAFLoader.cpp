#include "AAFLoader.h"

#include <dlfcn.h>

namespace {

constexpr const char* kDefaultLibraryName = "libaafcoapi.so";

typedef HRESULT (*OpenExistingReadFn)(aafCharacter_constptr, aafUInt32, IAAFFile**);

struct LoadedLibrary {
  void* handle = nullptr;
  OpenExistingReadFn openExistingRead = nullptr;
};

LoadedLibrary& loaded() {
  static LoadedLibrary library;
  return library;
}

}  // namespace

HRESULT AAFLoad(const char* dllname) {
  LoadedLibrary& library = loaded();
  if (library.handle) return AAFRESULT_SUCCESS;
  void* handle = dlopen(dllname ? dllname : kDefaultLibraryName, RTLD_NOW | RTLD_LOCAL);
  if (!handle) return AAFRESULT_DLL_LOAD_FAILED;
  auto open = reinterpret_cast<OpenExistingReadFn>(dlsym(handle, "AAFFileOpenExistingRead"));
  if (!open) {
    dlclose(handle);
    return AAFRESULT_DLL_LOAD_FAILED;
  }
  library.handle = handle;
  library.openExistingRead = open;
  return AAFRESULT_SUCCESS;
}

HRESULT AAFUnload() {
  LoadedLibrary& library = loaded();
  if (library.handle) {
    dlclose(library.handle);
    library = LoadedLibrary{};
  }
  return AAFRESULT_SUCCESS;
}

AAFLoaderUnloader::~AAFLoaderUnloader() { AAFUnload(); }

extern "C" HRESULT AAFFileOpenExistingRead(aafCharacter_constptr pFileName, aafUInt32 modeFlags, IAAFFile** ppFile) {
  HRESULT hr = AAFLoad(nullptr);
  if (AAFRESULT_FAILED(hr)) return hr;
  return loaded().openExistingRead(pFileName, modeFlags, ppFile);
}
