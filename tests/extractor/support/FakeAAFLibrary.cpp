#include "FakeAAFLibrary.h"

#include <dlfcn.h>

namespace {

int counter(const std::string& path, const char* name) {
  // RTLD_NOLOAD gives a handle only when the library is already loaded; dlclose then drops just
  // the reference taken here.
  void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD);
  if (!library) return -1;
  auto read = reinterpret_cast<int (*)()>(dlsym(library, name));
  int value = read ? read() : -1;
  dlclose(library);
  return value;
}

}  // namespace

int fakeClosedFiles(const std::string& path) { return counter(path, "fakeAAFClosedFiles"); }
int fakeLiveFiles(const std::string& path) { return counter(path, "fakeAAFLiveFiles"); }
