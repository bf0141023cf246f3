// Strong and weak object references, and renames.
#include "ReferencedProperties.h"
#include "TypeDefCategories.h"

namespace aafcom {

HRESULT TypeDefObjectRef::GetObjectType(IAAFClassDef** ppObjType) {
  if (!ppObjType) return AAFRESULT_NULL_PARAM;
  // The referenced class is looked up by its id in the model; an id the model lacks gives
  // AAFRESULT_CLASS_NOT_FOUND rather than a null class definition.
  const aafmodel::ClassDefinition* cls = model().findClass(definition_->referencedClass);
  if (!cls) return AAFRESULT_CLASS_NOT_FOUND;
  *ppObjType = context().classDef(*cls);
  return AAFRESULT_SUCCESS;
}

// A strong reference value carries its child storage, which is opened as a stored object and
// wrapped as an IAAFObject. A weak reference value carries its stored bytes, which are parsed and
// then resolved through the file context. On either path target ends up holding one reference,
// which is released after QueryInterface, so the caller keeps only the reference that
// QueryInterface adds.
HRESULT TypeDefObjectRef::GetObject(IAAFPropertyValue* pPropVal, REFIID iid, IUnknown** ppObject) {
  if (!pPropVal || !ppObject) return AAFRESULT_NULL_PARAM;
  *ppObject = nullptr;
  ValueImpl* value = ValueImpl::from(pPropVal);
  if (!value) return AAFRESULT_BAD_TYPE;
  const ValueData& data = value->data();
  IUnknown* target = nullptr;
  if (data.kind == ValueData::Kind::StrongRef) {
    std::shared_ptr<const aafstored::StoredObject> object;
    HRESULT hr = context().object(*data.target, object);
    if (AAFRESULT_FAILED(hr)) return hr;
    IAAFObject* wrapped = nullptr;
    hr = wrapObject(context(), std::move(object), &wrapped);
    if (AAFRESULT_FAILED(hr)) return hr;
    target = wrapped;
  } else if (data.kind == ValueData::Kind::WeakRef) {
    aafstored::WeakReference ref;
    HRESULT hr = aafstored::parseWeakReference(data.data(), data.length, ref);
    if (AAFRESULT_SUCCEEDED(hr)) hr = context().resolveWeakReference(ref, &target);
    if (AAFRESULT_FAILED(hr)) return hr;
  } else {
    // Collections, streams and plain data values are not single references.
    return AAFRESULT_BAD_TYPE;
  }
  HRESULT hr = target->QueryInterface(iid, reinterpret_cast<void**>(ppObject));
  target->Release();
  return hr;
}

HRESULT TypeDefRename::Initialize(aafUID_constref id, IAAFTypeDef* pBaseType, aafCharacter_constptr pTypeName) {
  if (!pBaseType || !pTypeName) return AAFRESULT_NULL_PARAM;
  // Only a rename made by CreateMetaInstance and not yet registered can be
  // initialised; the file's own definitions are read-only.
  if (!owned_) return AAFRESULT_INVALID_PARAM;
  IAAFMetaDefinition* base = nullptr;
  // The base type's id is read through its meta definition interface. A base type that lacks that
  // interface fails here, before owned_ is changed.
  HRESULT hr = pBaseType->QueryInterface(IID_IAAFMetaDefinition, reinterpret_cast<void**>(&base));
  if (AAFRESULT_FAILED(hr)) return hr;
  aafUID_t baseId{};
  hr = base->GetAUID(&baseId);
  base->Release();
  if (AAFRESULT_FAILED(hr)) return hr;
  owned_->id = id;
  owned_->elementType = baseId;
  owned_->name.clear();
  // Each character is widened to char16_t up to the terminator; an empty name leaves name empty.
  for (const aafCharacter* c = pTypeName; *c; ++c) owned_->name += static_cast<char16_t>(*c);
  return AAFRESULT_SUCCESS;
}

HRESULT TypeDefRename::GetBaseType(IAAFTypeDef** ppBaseType) { return handOutType(definition_->elementType, ppBaseType); }

HRESULT TypeDefRename::GetBaseValue(IAAFPropertyValue* pInPropVal, IAAFPropertyValue** ppOutPropVal) {
  if (!pInPropVal || !ppOutPropVal) return AAFRESULT_NULL_PARAM;
  ValueImpl* value = ValueImpl::from(pInPropVal);
  if (!value) return AAFRESULT_BAD_TYPE;
  const aafmodel::TypeDefinition* base = nullptr;
  HRESULT hr = typeNamed(definition_->elementType, base);
  if (AAFRESULT_FAILED(hr)) return hr;
  // Renames that rename each other in a circle never reach a base type; a
  // caller that follows base values down to one would never stop.
  if (!model().resolveRenames(*definition_)) return AAFRESULT_BAD_TYPE;
  *ppOutPropVal = new ValueImpl(context(), *base, value->data());
  return AAFRESULT_SUCCESS;
}

}  // namespace aafcom
