#include "AAFLoader.h"

#include <dlfcn.h>

#include <cstdlib>
#include <string>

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

// The folder of the module (program or shared library) this loader is
// linked into, with a trailing slash; empty when it cannot be found. Taken
// when the module is loaded, before the program can change its current
// directory, since a program's own path may be relative to it.
std::string findLoaderFolder() {
  Dl_info info{};
  if (!dladdr(reinterpret_cast<void*>(&loaded), &info) || !info.dli_fname) return std::string();
  char* resolved = realpath(info.dli_fname, nullptr);
  if (!resolved) return std::string();
  std::string path = resolved;
  free(resolved);
  std::string::size_type slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

const std::string& loaderFolder() {
  static const std::string folder = findLoaderFolder();
  return folder;
}

// Taken at load time (see findLoaderFolder).
const std::string& kLoaderFolderAtStart = loaderFolder();

// A plain library name is looked for beside the module that holds the
// loader (as an $ORIGIN run path would find it), then in the library folder
// of an installed tree as seen from that module (as an installed program's
// run path would find it), then on the usual search path. The folders are
// tried explicitly because dlopen's own use of the caller's run path is lost
// when a sanitizer runtime intercepts dlopen.
void* openLibrary(const char* name) {
  const std::string& folder = loaderFolder();
  if (!folder.empty() && !std::string(name).empty() && std::string(name).find('/') == std::string::npos) {
    for (const std::string& candidate : {folder + name, folder + AAF_INSTALLED_LIBRARY_FOLDER + "/" + name}) {
      if (void* handle = dlopen(candidate.c_str(), RTLD_NOW | RTLD_LOCAL)) return handle;
    }
  }
  return dlopen(name, RTLD_NOW | RTLD_LOCAL);
}

}  // namespace

HRESULT AAFLoad(const char* dllname) {
  LoadedLibrary& library = loaded();
  if (library.handle) return AAFRESULT_SUCCESS;
  void* handle = openLibrary(dllname ? dllname : kDefaultLibraryName);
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
