// Records: members back to back, each by its own type.
#include <cstring>

#include "TypeDefCategories.h"

// The build is refused on big-endian targets because GetStruct copies the stored little-endian
// bytes straight into the caller's struct.
static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "records are handed out in their stored byte order");

namespace aafcom {

HRESULT TypeDefRecord::GetMemberType(aafUInt32 index, IAAFTypeDef** ppTypeDef) {
  // Each member is a name and a type id, in declared order.
  if (index >= definition_->members.size()) return AAFRESULT_BADINDEX;
  return handOutType(definition_->members[index].second, ppTypeDef);
}

HRESULT TypeDefRecord::GetMemberNameBufLen(aafUInt32 index, aafUInt32* pLen) {
  if (index >= definition_->members.size()) return AAFRESULT_BADINDEX;
  return nameBufLen(definition_->members[index].first, pLen);
}

HRESULT TypeDefRecord::GetMemberName(aafUInt32 index, aafCharacter* pName, aafUInt32 bufSize) {
  if (index >= definition_->members.size()) return AAFRESULT_BADINDEX;
  return copyName(definition_->members[index].first, pName, bufSize);
}

HRESULT TypeDefRecord::GetValue(IAAFPropertyValue* pInPropVal, aafUInt32 index, IAAFPropertyValue** ppOutPropVal) {
  ValueImpl* value = nullptr;
  HRESULT hr = bytesOf(pInPropVal, value);
  if (AAFRESULT_FAILED(hr)) return hr;
  if (!ppOutPropVal) return AAFRESULT_NULL_PARAM;
  if (index >= definition_->members.size()) return AAFRESULT_BADINDEX;
  std::size_t offset = 0;
  // The members are walked from the first, adding up fixed sizes to find the offset: with members
  // of 4, 2 and 8 bytes, index 2 sits at offset 6 with size 8. The loop always ends in a return
  // because index was checked against the member count.
  for (aafUInt32 i = 0;; ++i) {
    const aafmodel::TypeDefinition* member = nullptr;
    hr = typeNamed(definition_->members[i].second, member);
    if (AAFRESULT_FAILED(hr)) return hr;
    const aafUInt32 size = model().fixedSize(*member);
    // A member with no fixed size, or one that runs past the stored bytes, makes the value
    // unreadable.
    if (size == 0 || offset + size > value->data().length) return AAFRESULT_BAD_PROP;
    if (i == index) {
      // A record value holds its members and nothing else.
      if (value->data().length != model().fixedSize(*definition_)) return AAFRESULT_BAD_PROP;
      *ppOutPropVal = makeBytesValue(*value, *member, offset, size);
      return AAFRESULT_SUCCESS;
    }
    offset += size;
  }
}

HRESULT TypeDefRecord::GetStruct(IAAFPropertyValue* pPropVal, aafMemPtr_t pData, aafUInt32 dataSize) {
  ValueImpl* value = nullptr;
  HRESULT hr = bytesOf(pPropVal, value);
  if (AAFRESULT_FAILED(hr)) return hr;
  if (!pData) return AAFRESULT_NULL_PARAM;
  const aafUInt32 size = model().fixedSize(*definition_);
  // A size of zero means the record has no fixed layout, and a value of any other length is
  // BAD_PROP.
  if (size == 0 || value->data().length != size) return AAFRESULT_BAD_PROP;
  // The caller's buffer must be exactly the record's size; a larger buffer is refused too.
  if (dataSize != size) return AAFRESULT_INVALID_PARAM;
  // The packed members in native byte order: the stored little-endian bytes
  // on this (little-endian) machine.
  std::memcpy(pData, value->data().data(), size);
  return AAFRESULT_SUCCESS;
}

HRESULT TypeDefRecord::GetCount(aafUInt32* pCount) {
  if (!pCount) return AAFRESULT_NULL_PARAM;
  *pCount = static_cast<aafUInt32>(definition_->members.size());
  return AAFRESULT_SUCCESS;
}

}  // namespace aafcom
