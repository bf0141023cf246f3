// Integers, characters, enumerations and extendible enumerations.
#include <cstring>

#include "Auid.h"
#include "TypeDefCategories.h"

namespace aafcom {

// Reads size bytes as a little-endian integer, with the last byte most significant, and
// sign-extends from that byte's top bit when isSigned is set. For example, bytes FE FF with size 2
// read as 0xFFFE; signed, the upper 48 bits are filled in to give -2, while unsigned gives 65534.
aafInt64 readStoredInteger(const aafUInt8* bytes, std::size_t size, bool isSigned) {
  aafUInt64 value = 0;
  for (std::size_t i = size; i > 0; --i) value = value << 8 | bytes[i - 1];
  // An 8-byte value needs no extension, and shifting by 64 bits would be undefined, so size < 8
  // guards the shift.
  if (isSigned && size > 0 && size < 8 && (bytes[size - 1] & 0x80)) value |= ~aafUInt64(0) << (8 * size);
  return static_cast<aafInt64>(value);
}

namespace {

bool validIntegerSize(aafUInt32 size) { return size == 1 || size == 2 || size == 4 || size == 8; }

// The name of the first (name, value) element holding value, or null.
template <typename Value>
const std::u16string* nameOf(const std::vector<std::pair<std::u16string, Value>>& elements, const Value& value) {
  // The search is linear; if two elements hold the same value, the first one listed wins.
  for (const auto& element : elements) {
    if (element.second == value) return &element.first;
  }
  return nullptr;
}

}  // namespace

HRESULT TypeDefInt::GetInteger(IAAFPropertyValue* pPropVal, aafMemPtr_t pValueOut, aafUInt32 valueOutSize) {
  ValueImpl* value = nullptr;
  // bytesOf runs before the pValueOut null check, so a bad value is reported ahead of a null
  // output buffer.
  HRESULT hr = bytesOf(pPropVal, value);
  if (AAFRESULT_FAILED(hr)) return hr;
  if (!pValueOut) return AAFRESULT_NULL_PARAM;
  const aafUInt32 size = definition_->size;
  // The stored length must equal the declared size exactly; a type size other than 1, 2, 4 or 8 is
  // treated as a bad property.
  if (!validIntegerSize(size) || value->data().length != size) return AAFRESULT_BAD_PROP;
  if (valueOutSize < size || !validIntegerSize(valueOutSize)) return AAFRESULT_INVALID_PARAM;
  aafUInt64 widened = static_cast<aafUInt64>(readStoredInteger(value->data().data(), size, definition_->isSigned));
  // The widened value is written little-endian into all valueOutSize bytes. For example, a signed
  // 2-byte -2 read into 4 bytes gives FE FF FF FF.
  for (aafUInt32 i = 0; i < valueOutSize; ++i) pValueOut[i] = static_cast<aafUInt8>(widened >> (8 * i));
  return AAFRESULT_SUCCESS;
}

HRESULT TypeDefInt::GetSize(aafUInt32* pSize) {
  if (!pSize) return AAFRESULT_NULL_PARAM;
  *pSize = definition_->size;
  return AAFRESULT_SUCCESS;
}

HRESULT TypeDefInt::IsSigned(aafBoolean_t* pSigned) {
  if (!pSigned) return AAFRESULT_NULL_PARAM;
  *pSigned = definition_->isSigned ? kAAFTrue : kAAFFalse;
  return AAFRESULT_SUCCESS;
}

HRESULT TypeDefCharacter::GetCharacter(IAAFPropertyValue* pCharacterValue, aafCharacter* pCharacter) {
  ValueImpl* value = nullptr;
  HRESULT hr = bytesOf(pCharacterValue, value);
  if (AAFRESULT_FAILED(hr)) return hr;
  if (!pCharacter) return AAFRESULT_NULL_PARAM;
  if (value->data().length != 2) return AAFRESULT_BAD_PROP;
  const aafUInt8* bytes = value->data().data();
  *pCharacter = static_cast<aafCharacter>(bytes[0] | bytes[1] << 8);
  return AAFRESULT_SUCCESS;
}

HRESULT TypeDefEnum::GetElementType(IAAFTypeDef** ppTypeDef) { return handOutType(definition_->elementType, ppTypeDef); }

HRESULT TypeDefEnum::GetIntegerValue(IAAFPropertyValue* pPropValIn, aafInt64* pValueOut) {
  ValueImpl* value = nullptr;
  HRESULT hr = bytesOf(pPropValIn, value);
  if (AAFRESULT_FAILED(hr)) return hr;
  if (!pValueOut) return AAFRESULT_NULL_PARAM;
  const aafmodel::TypeDefinition* element = nullptr;
  hr = typeNamed(definition_->elementType, element);
  if (AAFRESULT_FAILED(hr)) return hr;
  // The element type must be an integer type whose size matches the stored length; an enumeration
  // over any other element type gives AAFRESULT_BAD_PROP.
  if (element->category != kAAFTypeCatInt || !validIntegerSize(element->size) || value->data().length != element->size)
    return AAFRESULT_BAD_PROP;
  *pValueOut = readStoredInteger(value->data().data(), element->size, element->isSigned);
  return AAFRESULT_SUCCESS;
}

const std::u16string* TypeDefEnum::elementName(aafInt64 value) const {
  return nameOf(definition_->enumElements, value);
}

HRESULT TypeDefEnum::GetNameBufLenFromInteger(aafInt64 value, aafUInt32* pLen) {
  const std::u16string* name = elementName(value);
  // A value no element names gives AAFRESULT_ILLEGAL_VALUE, and pLen is not touched.
  return name ? nameBufLen(*name, pLen) : AAFRESULT_ILLEGAL_VALUE;
}

HRESULT TypeDefEnum::GetNameFromInteger(aafInt64 value, aafCharacter* pName, aafUInt32 bufSize) {
  const std::u16string* name = elementName(value);
  return name ? copyName(*name, pName, bufSize) : AAFRESULT_ILLEGAL_VALUE;
}

HRESULT TypeDefExtEnum::GetAUIDValue(IAAFPropertyValue* pPropValIn, aafUID_t* pValueOut) {
  ValueImpl* value = nullptr;
  HRESULT hr = bytesOf(pPropValIn, value);
  if (AAFRESULT_FAILED(hr)) return hr;
  if (!pValueOut) return AAFRESULT_NULL_PARAM;
  // An extendible enumeration value must be exactly one 16-byte AUID, which auidFromBytes converts
  // from its stored byte form.
  if (value->data().length != 16) return AAFRESULT_BAD_PROP;
  *pValueOut = aafmodel::auidFromBytes(value->data().data());
  return AAFRESULT_SUCCESS;
}

const std::u16string* TypeDefExtEnum::elementName(const aafUID_t& value) const {
  return nameOf(definition_->extEnumElements, value);
}

HRESULT TypeDefExtEnum::GetNameBufLenFromAUID(aafUID_constref value, aafUInt32* pLen) {
  // Names are matched by comparing the whole AUID against each element in list order.
  const std::u16string* name = elementName(value);
  return name ? nameBufLen(*name, pLen) : AAFRESULT_ILLEGAL_VALUE;
}

HRESULT TypeDefExtEnum::GetNameFromAUID(aafUID_constref value, aafCharacter* pName, aafUInt32 bufSize) {
  const std::u16string* name = elementName(value);
  return name ? copyName(*name, pName, bufSize) : AAFRESULT_ILLEGAL_VALUE;
}

}  // namespace aafcom
