/*
 * Answers dictionary lookups from the context's model, returning the context's shared definition
 * objects with one reference added. CreateMetaInstance makes an unregistered type definition of
 * the category a class id names. RegisterOpaqueTypeDef then hands that type to the context to
 * enter it into the model.
 */
#include "DictionaryImpl.h"

#include "TypeCategories.h"

namespace aafcom {

HRESULT DictionaryImpl::LookupTypeDef(aafUID_constref typeId, IAAFTypeDef** ppTypeDef) {
  if (!ppTypeDef) return AAFRESULT_NULL_PARAM;
  const aafmodel::TypeDefinition* type = context_.model().findType(typeId);
  if (!type) return AAFRESULT_TYPE_NOT_FOUND;
  *ppTypeDef = context_.typeDef(*type);
  return AAFRESULT_SUCCESS;
}

HRESULT DictionaryImpl::LookupClassDef(aafUID_constref classId, IAAFClassDef** ppClassDef) {
  if (!ppClassDef) return AAFRESULT_NULL_PARAM;
  const aafmodel::ClassDefinition* cls = context_.model().findClass(classId);
  if (!cls) return AAFRESULT_CLASS_NOT_FOUND;
  *ppClassDef = context_.classDef(*cls);
  return AAFRESULT_SUCCESS;
}

HRESULT DictionaryImpl::CreateMetaInstance(aafUID_constref classId, REFIID riid, IUnknown** ppMetaDefinition) {
  if (!ppMetaDefinition) return AAFRESULT_NULL_PARAM;
  *ppMetaDefinition = nullptr;
  // A class id that is not a type-definition class maps to kAAFTypeCatUnknown.
  const eAAFTypeCategory_t category = aafmodel::categoryOfTypeDefinitionClass(classId);
  // Only type definitions can be made; other meta classes are not offered.
  if (category == kAAFTypeCatUnknown) return AAFRESULT_CLASS_NOT_FOUND;
  IAAFTypeDef* created = context_.newTypeDef(category);
  // On success QueryInterface adds the caller's reference, and the Release below drops the one
  // newTypeDef added. The caller thus ends up holding exactly one reference.
  HRESULT hr = created->QueryInterface(riid, reinterpret_cast<void**>(ppMetaDefinition));
  created->Release();
  return hr;
}

// Only a type made by CreateMetaInstance and not yet registered is accepted; anything else gives
// AAFRESULT_INVALID_PARAM.
HRESULT DictionaryImpl::RegisterOpaqueTypeDef(IAAFTypeDef* pTypeDef) { return context_.registerTypeDef(pTypeDef); }

}  // namespace aafcom
