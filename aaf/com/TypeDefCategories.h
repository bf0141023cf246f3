// The type definition classes, one per category.
#pragma once

#include "TypeDefImpl.h"

namespace aafcom {

// Each class below adds one category interface to TypeDefImpl and inherits both its constructors,
// so it can be built over a registered definition or over one the caller owns, as makeByCategory
// does.
class TypeDefInt : public TypeDefImpl<IAAFTypeDefInt> {
 public:
  using TypeDefImpl::TypeDefImpl;
  HRESULT GetInteger(IAAFPropertyValue* pPropVal, aafMemPtr_t pValueOut, aafUInt32 valueOutSize) override;
  HRESULT GetSize(aafUInt32* pSize) override;
  HRESULT IsSigned(aafBoolean_t* pSigned) override;
};

class TypeDefCharacter : public TypeDefImpl<IAAFTypeDefCharacter> {
 public:
  using TypeDefImpl::TypeDefImpl;
  HRESULT GetCharacter(IAAFPropertyValue* pCharacterValue, aafCharacter* pCharacter) override;
};

// A single class serves both strong and weak object references, since the factory maps both
// categories to it.
class TypeDefObjectRef : public TypeDefImpl<IAAFTypeDefObjectRef> {
 public:
  using TypeDefImpl::TypeDefImpl;
  HRESULT GetObjectType(IAAFClassDef** ppObjType) override;
  HRESULT GetObject(IAAFPropertyValue* pPropVal, REFIID iid, IUnknown** ppObject) override;
};

class TypeDefRename : public TypeDefImpl<IAAFTypeDefRename> {
 public:
  using TypeDefImpl::TypeDefImpl;
  HRESULT Initialize(aafUID_constref id, IAAFTypeDef* pBaseType, aafCharacter_constptr pTypeName) override;
  HRESULT GetBaseType(IAAFTypeDef** ppBaseType) override;
  HRESULT GetBaseValue(IAAFPropertyValue* pInPropVal, IAAFPropertyValue** ppOutPropVal) override;
};

// elementName is a private helper behind the two name getters, which look names up by integer
// value.
class TypeDefEnum : public TypeDefImpl<IAAFTypeDefEnum> {
 public:
  using TypeDefImpl::TypeDefImpl;
  HRESULT GetElementType(IAAFTypeDef** ppTypeDef) override;
  HRESULT GetIntegerValue(IAAFPropertyValue* pPropValIn, aafInt64* pValueOut) override;
  HRESULT GetNameBufLenFromInteger(aafInt64 value, aafUInt32* pLen) override;
  HRESULT GetNameFromInteger(aafInt64 value, aafCharacter* pName, aafUInt32 bufSize) override;

 private:
  const std::u16string* elementName(aafInt64 value) const;
};

// Extensible enumerations are named by AUID rather than by integer, which is the difference from
// TypeDefEnum.
class TypeDefExtEnum : public TypeDefImpl<IAAFTypeDefExtEnum> {
 public:
  using TypeDefImpl::TypeDefImpl;
  HRESULT GetAUIDValue(IAAFPropertyValue* pPropValIn, aafUID_t* pValueOut) override;
  HRESULT GetNameBufLenFromAUID(aafUID_constref value, aafUInt32* pLen) override;
  HRESULT GetNameFromAUID(aafUID_constref value, aafCharacter* pName, aafUInt32 bufSize) override;

 private:
  const std::u16string* elementName(const aafUID_t& value) const;
};

// GetCount takes no value because the element count belongs to the definition, while
// GetElementValue still checks the stored value against it.
class TypeDefFixedArray : public TypeDefImpl<IAAFTypeDefFixedArray> {
 public:
  using TypeDefImpl::TypeDefImpl;
  HRESULT GetType(IAAFTypeDef** ppTypeDef) override;
  HRESULT GetCount(aafUInt32* pCount) override;
  HRESULT GetElementValue(IAAFPropertyValue* pInPropVal, aafUInt32 index, IAAFPropertyValue** ppOutPropVal) override;
};

// Unlike fixed arrays, the count comes from each value, so GetCount takes one.
class TypeDefVariableArray : public TypeDefImpl<IAAFTypeDefVariableArray> {
 public:
  using TypeDefImpl::TypeDefImpl;
  HRESULT GetType(IAAFTypeDef** ppTypeDef) override;
  HRESULT GetCount(IAAFPropertyValue* pPropVal, aafUInt32* pCount) override;
  HRESULT GetElementValue(IAAFPropertyValue* pInPropVal, aafUInt32 index, IAAFPropertyValue** ppOutPropVal) override;
  HRESULT GetElements(IAAFPropertyValue* pPropVal, IEnumAAFPropertyValues** ppEnum) override;
};

// Sets offer a count and an enumeration but no indexed access.
class TypeDefSet : public TypeDefImpl<IAAFTypeDefSet> {
 public:
  using TypeDefImpl::TypeDefImpl;
  HRESULT GetElementType(IAAFTypeDef** ppTypeDef) override;
  HRESULT GetCount(IAAFPropertyValue* pSetPropertyValue, aafUInt32* pCount) override;
  HRESULT GetElements(IAAFPropertyValue* pSetPropertyValue, IEnumAAFPropertyValues** ppEnum) override;
};

// Members are name and type-id pairs in declared order, and GetValue and GetStruct rely on their
// fixed sizes.
class TypeDefRecord : public TypeDefImpl<IAAFTypeDefRecord> {
 public:
  using TypeDefImpl::TypeDefImpl;
  HRESULT GetMemberType(aafUInt32 index, IAAFTypeDef** ppTypeDef) override;
  HRESULT GetMemberNameBufLen(aafUInt32 index, aafUInt32* pLen) override;
  HRESULT GetMemberName(aafUInt32 index, aafCharacter* pName, aafUInt32 bufSize) override;
  HRESULT GetValue(IAAFPropertyValue* pInPropVal, aafUInt32 index, IAAFPropertyValue** ppOutPropVal) override;
  HRESULT GetStruct(IAAFPropertyValue* pPropVal, aafMemPtr_t pData, aafUInt32 dataSize) override;
  HRESULT GetCount(aafUInt32* pCount) override;
};

class TypeDefStream : public TypeDefImpl<IAAFTypeDefStream> {
 public:
  using TypeDefImpl::TypeDefImpl;
  HRESULT GetSize(IAAFPropertyValue* pStreamPropertyValue, aafInt64* pSize) override;
  HRESULT Read(IAAFPropertyValue* pStreamPropertyValue, aafUInt32 dataSize, aafMemPtr_t pData,
               aafUInt32* bytesRead) override;
};

// Strings are read as whole elements of the element type's fixed size.
class TypeDefString : public TypeDefImpl<IAAFTypeDefString> {
 public:
  using TypeDefImpl::TypeDefImpl;
  HRESULT GetType(IAAFTypeDef** ppTypeDef) override;
  HRESULT GetCount(IAAFPropertyValue* pPropVal, aafUInt32* pCount) override;
  HRESULT GetElements(IAAFPropertyValue* pInPropVal, aafMemPtr_t pBuffer, aafUInt32 bufferSize) override;

 private:
  // elementSize gives the element type's fixed size, and reports BAD_TYPE when that size is zero.
  HRESULT elementSize(aafUInt32& size);
};

// Indirect values, and (answering both interfaces) opaque values, which are
// stored the same way.
template <typename... Extra>
class TypeDefIndirectImpl : public TypeDefImpl<IAAFTypeDefIndirect, Extra...> {
 public:
  using TypeDefImpl<IAAFTypeDefIndirect, Extra...>::TypeDefImpl;
  // All three methods read the actual type from the stored value through actualTypeId.
  HRESULT GetActualType(IAAFPropertyValue* pIndirectPropertyValue, IAAFTypeDef** ppActualType) override;
  HRESULT GetActualSize(IAAFPropertyValue* pIndirectPropertyValue, aafUInt32* pActualSize) override;
  HRESULT GetActualValue(IAAFPropertyValue* pInPropVal, IAAFPropertyValue** ppOutPropVal) override;

 protected:
  // The stored value: byte order, the actual type's AUID, the value.
  HRESULT actualTypeId(IAAFPropertyValue* value, ValueImpl*& impl, aafUID_t& id);
};

using TypeDefIndirect = TypeDefIndirectImpl<>;

// Opaque types reuse the indirect implementation with IAAFTypeDefOpaque added, so an opaque object
// also answers IAAFTypeDefIndirect, and only GetActualTypeID is new.
class TypeDefOpaque : public TypeDefIndirectImpl<IAAFTypeDefOpaque> {
 public:
  using TypeDefIndirectImpl::TypeDefIndirectImpl;
  HRESULT GetActualTypeID(IAAFPropertyValue* pOpaquePropertyValue, aafUID_t* pActualTypeID) override;
};

// A type of no known category (damaged files, encrypted types).
class TypeDefOther : public TypeDefImpl<> {
 public:
  using TypeDefImpl::TypeDefImpl;
};

}  // namespace aafcom
