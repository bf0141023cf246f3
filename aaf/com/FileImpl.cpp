/*
 * Opens an AAF file for reading and returns it as an IAAFFile. The FileImpl takes over the
 * context's first reference and releases it when destroyed. GetHeader wraps the stored header anew
 * on each call and narrows it to IAAFHeader.
 */
#include "FileImpl.h"

#include "ComBase.h"
#include "FileContext.h"
#include "ObjectImpl.h"
#include "Utf8.h"

namespace aafcom {

namespace {

class FileImpl : public ComObject<IAAFFile> {
 public:
  explicit FileImpl(FileContext* context) : context_(context) {}

  HRESULT GetHeader(IAAFHeader** ppHeader) override {
    if (!ppHeader) return AAFRESULT_NULL_PARAM;
    // Once Close has run, GetHeader refuses with AAFRESULT_NULLOBJECT.
    if (closed_) return AAFRESULT_NULLOBJECT;
    IAAFObject* header = nullptr;
    HRESULT hr = wrapObject(*context_, context_->headerObject(), &header);
    if (AAFRESULT_FAILED(hr)) return hr;
    // QueryInterface adds the caller's reference, and the Release below drops the one wrapObject
    // handed out.
    hr = header->QueryInterface(IID_IAAFHeader, reinterpret_cast<void**>(ppHeader));
    header->Release();
    return hr;
  }

  // Closing ends the use of the file through this object; objects already
  // handed out stay readable until they are released.
  HRESULT Close() override {
    closed_ = true;
    return AAFRESULT_SUCCESS;
  }

 private:
  ~FileImpl() override { context_->release(); }
  FileContext* context_;
  bool closed_ = false;
};

// Counts UTF-16 units up to the terminating zero, which is not counted.
std::size_t pathLength(aafCharacter_constptr path) {
  std::size_t n = 0;
  while (path[n]) ++n;
  return n;
}

}  // namespace

HRESULT openExistingRead(aafCharacter_constptr pFileName, aafUInt32 modeFlags, IAAFFile** ppFile) {
  if (!pFileName || !ppFile) return AAFRESULT_NULL_PARAM;
  *ppFile = nullptr;
  // Only a modeFlags value of 0 is accepted.
  if (modeFlags != 0) return AAFRESULT_INVALID_PARAM;
  FileContext* context = nullptr;
  HRESULT hr = FileContext::open(aafmodel::utf16ToUtf8(pFileName, pathLength(pFileName)), &context);
  if (AAFRESULT_FAILED(hr)) return hr;
  *ppFile = new FileImpl(context);
  return AAFRESULT_SUCCESS;
}

}  // namespace aafcom
