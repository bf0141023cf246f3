// Fixed and variable arrays, sets and strings.
#include <cstring>

#include "TypeDefCategories.h"

namespace aafcom {

namespace {

// Opens the elements of a collection value of the element type named id.
HRESULT openElements(IAAFPropertyValue* value, FileContext& context, const aafUID_t& elementTypeId,
                     CollectionElements& elements) {
  // A null value is NULL_PARAM, a value that from does not recognise is BAD_TYPE, and an element
  // type the model lacks is TYPE_NOT_FOUND, checked in that order.
  if (!value) return AAFRESULT_NULL_PARAM;
  ValueImpl* impl = ValueImpl::from(value);
  if (!impl) return AAFRESULT_BAD_TYPE;
  const aafmodel::TypeDefinition* elementType = context.model().findType(elementTypeId);
  if (!elementType) return AAFRESULT_TYPE_NOT_FOUND;
  return elements.open(*impl, *elementType);
}

// The count is written only on success; on failure the caller's variable is left untouched.
HRESULT countElements(IAAFPropertyValue* value, FileContext& context, const aafUID_t& elementTypeId,
                      aafUInt32* count) {
  if (!count) return AAFRESULT_NULL_PARAM;
  CollectionElements elements;
  HRESULT hr = openElements(value, context, elementTypeId, elements);
  if (AAFRESULT_SUCCEEDED(hr)) *count = elements.count();
  return hr;
}

// Makes the same checks as openElements, but hands the value to makeElementEnumerator instead of
// opening the elements here.
HRESULT enumerateElements(IAAFPropertyValue* value, FileContext& context, const aafUID_t& elementTypeId,
                          IEnumAAFPropertyValues** out) {
  if (!value) return AAFRESULT_NULL_PARAM;
  ValueImpl* impl = ValueImpl::from(value);
  if (!impl) return AAFRESULT_BAD_TYPE;
  const aafmodel::TypeDefinition* elementType = context.model().findType(elementTypeId);
  if (!elementType) return AAFRESULT_TYPE_NOT_FOUND;
  return makeElementEnumerator(*impl, *elementType, out);
}

// The elements are opened afresh on each indexed read, and checking the index is left to element.
HRESULT elementAt(IAAFPropertyValue* value, FileContext& context, const aafUID_t& elementTypeId, aafUInt32 index,
                  IAAFPropertyValue** out) {
  CollectionElements elements;
  HRESULT hr = openElements(value, context, elementTypeId, elements);
  return AAFRESULT_SUCCEEDED(hr) ? elements.element(index, out) : hr;
}

}  // namespace

HRESULT TypeDefFixedArray::GetType(IAAFTypeDef** ppTypeDef) { return handOutType(definition_->elementType, ppTypeDef); }

HRESULT TypeDefFixedArray::GetCount(aafUInt32* pCount) {
  if (!pCount) return AAFRESULT_NULL_PARAM;
  // The count a file declares is believed only when that many elements fit
  // in a stored value (a fixed size of at most 65535 bytes): a caller may
  // make room for all of them before reading any.
  if (definition_->elementCount > 0 && model().fixedSize(*definition_) == 0) return AAFRESULT_BAD_TYPE;
  *pCount = definition_->elementCount;
  return AAFRESULT_SUCCESS;
}

HRESULT TypeDefFixedArray::GetElementValue(IAAFPropertyValue* pInPropVal, aafUInt32 index,
                                           IAAFPropertyValue** ppOutPropVal) {
  // The index is checked against the declared count before the value is looked at, so a bad index
  // gives BADINDEX even for a null value.
  if (index >= definition_->elementCount) return AAFRESULT_BADINDEX;
  // A fixed array stored as data holds its elements and nothing else.
  const ValueImpl* value = pInPropVal ? ValueImpl::from(pInPropVal) : nullptr;
  // fixedSize is zero when the array has no fixed size, and then the length is not checked. If it
  // gives 8, a stored value of 6 or 10 bytes is BAD_PROP.
  const aafUInt32 size = model().fixedSize(*definition_);
  if (value && value->data().kind == ValueData::Kind::Bytes && size != 0 && value->data().length != size)
    return AAFRESULT_BAD_PROP;
  // A null or unrecognised value skips the length check and is rejected by openElements.
  return elementAt(pInPropVal, context(), definition_->elementType, index, ppOutPropVal);
}

HRESULT TypeDefVariableArray::GetType(IAAFTypeDef** ppTypeDef) {
  return handOutType(definition_->elementType, ppTypeDef);
}

HRESULT TypeDefVariableArray::GetCount(IAAFPropertyValue* pPropVal, aafUInt32* pCount) {
  // The count comes from the value's own elements, not from the definition.
  return countElements(pPropVal, context(), definition_->elementType, pCount);
}

HRESULT TypeDefVariableArray::GetElementValue(IAAFPropertyValue* pInPropVal, aafUInt32 index,
                                              IAAFPropertyValue** ppOutPropVal) {
  return elementAt(pInPropVal, context(), definition_->elementType, index, ppOutPropVal);
}

HRESULT TypeDefVariableArray::GetElements(IAAFPropertyValue* pPropVal, IEnumAAFPropertyValues** ppEnum) {
  return enumerateElements(pPropVal, context(), definition_->elementType, ppEnum);
}

HRESULT TypeDefSet::GetElementType(IAAFTypeDef** ppTypeDef) { return handOutType(definition_->elementType, ppTypeDef); }

HRESULT TypeDefSet::GetCount(IAAFPropertyValue* pSetPropertyValue, aafUInt32* pCount) {
  return countElements(pSetPropertyValue, context(), definition_->elementType, pCount);
}

HRESULT TypeDefSet::GetElements(IAAFPropertyValue* pSetPropertyValue, IEnumAAFPropertyValues** ppEnum) {
  return enumerateElements(pSetPropertyValue, context(), definition_->elementType, ppEnum);
}

HRESULT TypeDefString::GetType(IAAFTypeDef** ppTypeDef) { return handOutType(definition_->elementType, ppTypeDef); }

// Only element types with a fixed size are accepted, which also keeps the divisions in GetCount
// and GetElements away from zero.
HRESULT TypeDefString::elementSize(aafUInt32& size) {
  const aafmodel::TypeDefinition* element = nullptr;
  HRESULT hr = typeNamed(definition_->elementType, element);
  if (AAFRESULT_FAILED(hr)) return hr;
  size = model().fixedSize(*element);
  return size ? AAFRESULT_SUCCESS : AAFRESULT_BAD_TYPE;
}

HRESULT TypeDefString::GetCount(IAAFPropertyValue* pPropVal, aafUInt32* pCount) {
  ValueImpl* value = nullptr;
  // The value is checked before pCount, so a bad value is reported even when the out pointer is
  // also null.
  HRESULT hr = bytesOf(pPropVal, value);
  if (AAFRESULT_FAILED(hr)) return hr;
  if (!pCount) return AAFRESULT_NULL_PARAM;
  aafUInt32 size = 0;
  hr = elementSize(size);
  // Trailing bytes that do not make a whole element are dropped: 7 bytes of 2-byte elements count
  // as 3.
  if (AAFRESULT_SUCCEEDED(hr)) *pCount = static_cast<aafUInt32>(value->data().length / size);
  return hr;
}

HRESULT TypeDefString::GetElements(IAAFPropertyValue* pInPropVal, aafMemPtr_t pBuffer, aafUInt32 bufferSize) {
  ValueImpl* value = nullptr;
  HRESULT hr = bytesOf(pInPropVal, value);
  if (AAFRESULT_FAILED(hr)) return hr;
  if (!pBuffer) return AAFRESULT_NULL_PARAM;
  aafUInt32 size = 0;
  hr = elementSize(size);
  if (AAFRESULT_FAILED(hr)) return hr;
  // Only whole elements are copied, and no terminator is added: 7 bytes of 2-byte elements copy 6,
  // so a 6-byte buffer is enough.
  const std::size_t bytes = value->data().length / size * size;
  if (bufferSize < bytes) return AAFRESULT_SMALLBUF;
  std::memcpy(pBuffer, value->data().data(), bytes);
  return AAFRESULT_SUCCESS;
}

}  // namespace aafcom
