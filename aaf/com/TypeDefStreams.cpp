// Data streams, indirect and opaque values.
#include <algorithm>

#include "Auid.h"
#include "TypeDefCategories.h"

namespace aafcom {

namespace {

// The actual value's bytes follow this head, so they start 17 bytes into the value.
constexpr std::size_t kIndirectHeadSize = 17;  // byte order and the actual type's AUID
// actualTypeId accepts only this first byte and gives AAFRESULT_INVALID_BYTEORDER for any other.
constexpr aafUInt8 kLittleEndian = 0x4c;

// Accepts only stream-kind values and returns the name under which the owner stores the stream,
// which the storage calls below take.
HRESULT streamValue(IAAFPropertyValue* value, ValueImpl*& impl, std::string& name) {
  if (!value) return AAFRESULT_NULL_PARAM;
  impl = ValueImpl::from(value);
  if (!impl || impl->data().kind != ValueData::Kind::Stream) return AAFRESULT_BAD_TYPE;
  return impl->data().owner->storedName(impl->data().property, name);
}

}  // namespace

HRESULT TypeDefStream::GetSize(IAAFPropertyValue* pStreamPropertyValue, aafInt64* pSize) {
  ValueImpl* value = nullptr;
  std::string name;
  HRESULT hr = streamValue(pStreamPropertyValue, value, name);
  if (AAFRESULT_FAILED(hr)) return hr;
  if (!pSize) return AAFRESULT_NULL_PARAM;
  aafUInt64 size = 0;
  // The size comes from the stored stream itself, not from the value's own length field.
  hr = value->data().owner->storage().streamSize(name, size);
  if (AAFRESULT_SUCCEEDED(hr)) *pSize = static_cast<aafInt64>(size);
  return hr;
}

HRESULT TypeDefStream::Read(IAAFPropertyValue* pStreamPropertyValue, aafUInt32 dataSize, aafMemPtr_t pData,
                            aafUInt32* bytesRead) {
  ValueImpl* value = nullptr;
  std::string name;
  HRESULT hr = streamValue(pStreamPropertyValue, value, name);
  if (AAFRESULT_FAILED(hr)) return hr;
  if (!pData || !bytesRead) return AAFRESULT_NULL_PARAM;
  // Reading starts at this value's own position, which moves on by the bytes actually read.
  // Successive Reads therefore continue where the last one stopped, and a failed read leaves the
  // position unchanged.
  hr = value->data().owner->storage().readStreamAt(name, value->streamPosition(), dataSize, pData, *bytesRead);
  if (AAFRESULT_SUCCEEDED(hr)) value->streamPosition() += *bytesRead;
  return hr;
}

template <typename... Extra>
HRESULT TypeDefIndirectImpl<Extra...>::actualTypeId(IAAFPropertyValue* value, ValueImpl*& impl, aafUID_t& id) {
  HRESULT hr = this->bytesOf(value, impl);
  if (AAFRESULT_FAILED(hr)) return hr;
  // Values shorter than the head are rejected before the AUID at offset 1 is read.
  if (impl->data().length < kIndirectHeadSize) return AAFRESULT_BAD_PROP;
  if (impl->data().data()[0] != kLittleEndian) return AAFRESULT_INVALID_BYTEORDER;
  id = aafmodel::auidFromBytes(impl->data().data() + 1);
  return AAFRESULT_SUCCESS;
}

template <typename... Extra>
HRESULT TypeDefIndirectImpl<Extra...>::GetActualType(IAAFPropertyValue* pIndirectPropertyValue,
                                                     IAAFTypeDef** ppActualType) {
  ValueImpl* value = nullptr;
  aafUID_t id{};
  HRESULT hr = actualTypeId(pIndirectPropertyValue, value, id);
  return AAFRESULT_SUCCEEDED(hr) ? this->handOutType(id, ppActualType) : hr;
}

template <typename... Extra>
HRESULT TypeDefIndirectImpl<Extra...>::GetActualSize(IAAFPropertyValue* pIndirectPropertyValue,
                                                     aafUInt32* pActualSize) {
  ValueImpl* value = nullptr;
  aafUID_t id{};
  HRESULT hr = actualTypeId(pIndirectPropertyValue, value, id);
  if (AAFRESULT_FAILED(hr)) return hr;
  if (!pActualSize) return AAFRESULT_NULL_PARAM;
  *pActualSize = static_cast<aafUInt32>(value->data().length - kIndirectHeadSize);
  return AAFRESULT_SUCCESS;
}

template <typename... Extra>
HRESULT TypeDefIndirectImpl<Extra...>::GetActualValue(IAAFPropertyValue* pInPropVal, IAAFPropertyValue** ppOutPropVal) {
  ValueImpl* value = nullptr;
  aafUID_t id{};
  HRESULT hr = actualTypeId(pInPropVal, value, id);
  if (AAFRESULT_FAILED(hr)) return hr;
  if (!ppOutPropVal) return AAFRESULT_NULL_PARAM;
  const aafmodel::TypeDefinition* actual = nullptr;
  hr = this->typeNamed(id, actual);
  if (AAFRESULT_FAILED(hr)) return hr;
  *ppOutPropVal = makeBytesValue(*value, *actual, kIndirectHeadSize, value->data().length - kIndirectHeadSize);
  return AAFRESULT_SUCCESS;
}

// The template's members are defined only in this file, so both variants used elsewhere (plain
// indirect, and opaque with its extra interface) are instantiated here.
template class TypeDefIndirectImpl<>;
template class TypeDefIndirectImpl<IAAFTypeDefOpaque>;

HRESULT TypeDefOpaque::GetActualTypeID(IAAFPropertyValue* pOpaquePropertyValue, aafUID_t* pActualTypeID) {
  // The output is checked first because actualTypeId writes straight into it.
  if (!pActualTypeID) return AAFRESULT_NULL_PARAM;
  ValueImpl* value = nullptr;
  return actualTypeId(pOpaquePropertyValue, value, *pActualTypeID);
}

}  // namespace aafcom
