// A stand-in for libaafcoapi.so for the tests of the loader and of the
// extraction's failure paths. Its answer depends on the path it is given:
//   "not-aaf"  0x8012001D, no file;
//   "opens"    success, with a file whose GetHeader fails (0x8012001A);
//   anything else 0x80120027 (not readable), no file.
// It counts the files closed and the files still alive.
#include "AAF.h"

namespace {

int closedFiles = 0;
int liveFiles = 0;

bool pathContains(aafCharacter_constptr path, const char* word) {
  if (!path) return false;
  for (; *path; ++path) {
    size_t i = 0;
    while (word[i] && path[i] == static_cast<unsigned char>(word[i])) ++i;
    if (!word[i]) return true;
  }
  return false;
}

class FakeFile : public IAAFFile {
 public:
  FakeFile() { ++liveFiles; }

  HRESULT QueryInterface(REFIID riid, void** ppvObject) override {
    if (riid == IID_IUnknown || riid == IID_IAAFFile) {
      *ppvObject = this;
      AddRef();
      return S_OK;
    }
    *ppvObject = nullptr;
    return E_NOINTERFACE;
  }
  ULONG AddRef() override { return ++references_; }
  ULONG Release() override {
    ULONG left = --references_;
    if (left == 0) delete this;
    return left;
  }
  HRESULT GetHeader(IAAFHeader** ppHeader) override {
    *ppHeader = nullptr;
    return AAFRESULT_BADHEAD;
  }
  HRESULT Close() override {
    ++closedFiles;
    return S_OK;
  }

 protected:
  ~FakeFile() override { --liveFiles; }

 private:
  ULONG references_ = 1;
};

}  // namespace

extern "C" __attribute__((visibility("default"))) HRESULT AAFFileOpenExistingRead(aafCharacter_constptr pFileName,
                                                                                   aafUInt32, IAAFFile** ppFile) {
  *ppFile = nullptr;
  if (pathContains(pFileName, "not-aaf")) return AAFRESULT_NOT_AAF_FILE;
  if (!pathContains(pFileName, "opens")) return AAFRESULT_NOT_READABLE;
  *ppFile = new FakeFile();
  return S_OK;
}

extern "C" __attribute__((visibility("default"))) int fakeAAFClosedFiles() { return closedFiles; }
extern "C" __attribute__((visibility("default"))) int fakeAAFLiveFiles() { return liveFiles; }
