// Base of the COM objects of definitions (classes, properties, types). They
// are owned by the file's context and share its reference count, so that a
// definition reached twice is the same object (COM identity) and lives as
// long as anything of the file is in use.
#pragma once

#include "ComBase.h"
#include "FileContext.h"

namespace aafcom {

template <typename... Interfaces>
class DefinitionObject : public Interfaces... {
 public:
  HRESULT QueryInterface(REFIID riid, void** ppv) override {
    if (!ppv) return AAFRESULT_NULL_PARAM;
    *ppv = nullptr;
    if (!findInterface<DefinitionObject, Interfaces...>(this, riid, ppv)) return E_NOINTERFACE;
    AddRef();
    return AAFRESULT_SUCCESS;
  }
  ULONG AddRef() override {
    context_.addRef();
    return 1;
  }
  ULONG Release() override {
    context_.release();
    return 1;
  }
  virtual ~DefinitionObject() = default;

 protected:
  explicit DefinitionObject(FileContext& context) : context_(context) {}
  FileContext& context_;
};

}  // namespace aafcom
