// The dictionary of an open file: lookups in its meta-model, and the
// in-memory registration of types the file does not define.
#pragma once

#include "ComBase.h"
#include "FileContext.h"

namespace aafcom {

class DictionaryImpl : public ComObject<IAAFDictionary> {
 public:
  explicit DictionaryImpl(FileContext& context) : context_(context) { context_.addRef(); }

  HRESULT LookupTypeDef(aafUID_constref typeId, IAAFTypeDef** ppTypeDef) override;
  HRESULT LookupClassDef(aafUID_constref classId, IAAFClassDef** ppClassDef) override;
  HRESULT CreateMetaInstance(aafUID_constref classId, REFIID riid, IUnknown** ppMetaDefinition) override;
  HRESULT RegisterOpaqueTypeDef(IAAFTypeDef* pTypeDef) override;

 private:
  ~DictionaryImpl() override { context_.release(); }
  FileContext& context_;
};

}  // namespace aafcom
