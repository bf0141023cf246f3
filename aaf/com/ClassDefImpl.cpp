/*
 * Answers the class and property definition queries from the model definition each object refers
 * to. Names go through the shared helpers of Names.h. A parent class or a property's type is
 * looked up in the context's model and returned as the context's single definition object for it.
 * That object comes back with one reference added, which counts on the context.
 */
#include "ClassDefImpl.h"

#include "Names.h"

namespace aafcom {

HRESULT ClassDefImpl::GetNameBufLen(aafUInt32* pBufSize) { return nameBufLen(definition_.name, pBufSize); }

HRESULT ClassDefImpl::GetName(aafCharacter* pName, aafUInt32 bufSize) { return copyName(definition_.name, pName, bufSize); }

HRESULT ClassDefImpl::GetParent(IAAFClassDef** ppClassDef) {
  if (!ppClassDef) return AAFRESULT_NULL_PARAM;
  // A class the model gives no parent for fails with AAFRESULT_CLASS_NOT_FOUND, and *ppClassDef is
  // then left unwritten.
  const aafmodel::ClassDefinition* parent = context_.model().parentOf(definition_);
  if (!parent) return AAFRESULT_CLASS_NOT_FOUND;
  *ppClassDef = context_.classDef(*parent);
  return AAFRESULT_SUCCESS;
}

HRESULT ClassDefImpl::GetAUID(aafUID_t* pAuid) {
  if (!pAuid) return AAFRESULT_NULL_PARAM;
  *pAuid = definition_.id;
  return AAFRESULT_SUCCESS;
}

HRESULT PropertyDefImpl::GetTypeDef(IAAFTypeDef** ppTypeDef) {
  if (!ppTypeDef) return AAFRESULT_NULL_PARAM;
  // The type is resolved by the id stored in the property definition on every call. A type the
  // model does not know gives AAFRESULT_TYPE_NOT_FOUND, and *ppTypeDef is not written.
  const aafmodel::TypeDefinition* type = context_.model().findType(definition_.type);
  if (!type) return AAFRESULT_TYPE_NOT_FOUND;
  *ppTypeDef = context_.typeDef(*type);
  return AAFRESULT_SUCCESS;
}

HRESULT PropertyDefImpl::GetNameBufLen(aafUInt32* pBufSize) { return nameBufLen(definition_.name, pBufSize); }

HRESULT PropertyDefImpl::GetName(aafCharacter* pName, aafUInt32 bufSize) {
  return copyName(definition_.name, pName, bufSize);
}

HRESULT PropertyDefImpl::GetAUID(aafUID_t* pAuid) {
  if (!pAuid) return AAFRESULT_NULL_PARAM;
  *pAuid = definition_.id;
  return AAFRESULT_SUCCESS;
}

}  // namespace aafcom
