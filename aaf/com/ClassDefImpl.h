// Class and property definitions as COM objects.
#pragma once

#include "DefinitionObject.h"

namespace aafcom {

// Refers to a definition held in the context's model instead of copying it. Its AddRef and Release
// count on the context through DefinitionObject, so the object lives as long as the context that
// owns both it and the model.
class ClassDefImpl : public DefinitionObject<IAAFClassDef, IAAFMetaDefinition> {
 public:
  ClassDefImpl(FileContext& context, const aafmodel::ClassDefinition& definition)
      : DefinitionObject(context), definition_(definition) {}

  HRESULT GetNameBufLen(aafUInt32* pBufSize) override;
  HRESULT GetName(aafCharacter* pName, aafUInt32 bufSize) override;
  HRESULT GetParent(IAAFClassDef** ppClassDef) override;
  HRESULT GetAUID(aafUID_t* pAuid) override;

 private:
  const aafmodel::ClassDefinition& definition_;
};

// The property counterpart of ClassDefImpl. Its type is looked up by id on each GetTypeDef call
// rather than kept.
class PropertyDefImpl : public DefinitionObject<IAAFPropertyDef, IAAFMetaDefinition> {
 public:
  PropertyDefImpl(FileContext& context, const aafmodel::PropertyDefinition& definition)
      : DefinitionObject(context), definition_(definition) {}

  HRESULT GetTypeDef(IAAFTypeDef** ppTypeDef) override;
  HRESULT GetNameBufLen(aafUInt32* pBufSize) override;
  HRESULT GetName(aafCharacter* pName, aafUInt32 bufSize) override;
  HRESULT GetAUID(aafUID_t* pAuid) override;

 private:
  // Like ClassDefImpl's definition_, this refers into the context's model and is not a copy.
  const aafmodel::PropertyDefinition& definition_;
};

}  // namespace aafcom
