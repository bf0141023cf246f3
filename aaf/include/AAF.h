// The COM-style interfaces of the AAF layer: the methods the extraction
// engine and the tools call, with the SDK's interface and method names and
// argument order. Every method returns a status (AAFResult.h).
//
// Reference counting: every interface pointer handed out carries one
// reference, released with Release() (or held in IAAFSmartPointer).
// QueryInterface(IID_IUnknown) returns one pointer per underlying object.
#pragma once

#include "AAFResult.h"
#include "AAFTypes.h"

// Interface identifiers (the layer's own values).
#define AAF_DEFINE_IID(name, n)                                                \
  inline constexpr IID IID_##name = {0x4c4d0000u + (n), 0x4141, 0x4646,        \
                                     {0x80, 0x4c, 0x55, 0x4d, 0x41, 0x53, 0x45, 0x54}}

AAF_DEFINE_IID(IUnknown, 0x00);
AAF_DEFINE_IID(IAAFFile, 0x01);
AAF_DEFINE_IID(IAAFHeader, 0x02);
AAF_DEFINE_IID(IAAFDictionary, 0x03);
AAF_DEFINE_IID(IEnumAAFMobs, 0x04);
AAF_DEFINE_IID(IAAFMob, 0x05);
AAF_DEFINE_IID(IAAFObject, 0x06);
AAF_DEFINE_IID(IEnumAAFProperties, 0x07);
AAF_DEFINE_IID(IAAFProperty, 0x08);
AAF_DEFINE_IID(IAAFPropertyDef, 0x09);
AAF_DEFINE_IID(IAAFPropertyValue, 0x0a);
AAF_DEFINE_IID(IAAFClassDef, 0x0b);
AAF_DEFINE_IID(IAAFMetaDefinition, 0x0c);
AAF_DEFINE_IID(IAAFDefObject, 0x0d);
AAF_DEFINE_IID(IAAFTypeDef, 0x0e);
AAF_DEFINE_IID(IAAFTypeDefInt, 0x0f);
AAF_DEFINE_IID(IAAFTypeDefCharacter, 0x10);
AAF_DEFINE_IID(IAAFTypeDefObjectRef, 0x11);
AAF_DEFINE_IID(IAAFTypeDefRename, 0x12);
AAF_DEFINE_IID(IAAFTypeDefEnum, 0x13);
AAF_DEFINE_IID(IAAFTypeDefExtEnum, 0x14);
AAF_DEFINE_IID(IAAFTypeDefFixedArray, 0x15);
AAF_DEFINE_IID(IAAFTypeDefVariableArray, 0x16);
AAF_DEFINE_IID(IAAFTypeDefSet, 0x17);
AAF_DEFINE_IID(IAAFTypeDefRecord, 0x18);
AAF_DEFINE_IID(IAAFTypeDefStream, 0x19);
AAF_DEFINE_IID(IAAFTypeDefString, 0x1a);
AAF_DEFINE_IID(IAAFTypeDefIndirect, 0x1b);
AAF_DEFINE_IID(IAAFTypeDefOpaque, 0x1c);
AAF_DEFINE_IID(IEnumAAFPropertyValues, 0x1d);

#undef AAF_DEFINE_IID

class IUnknown {
 public:
  virtual HRESULT QueryInterface(REFIID riid, void** ppvObject) = 0;
  virtual ULONG AddRef() = 0;
  virtual ULONG Release() = 0;

 protected:
  virtual ~IUnknown() = default;
};

class IAAFHeader;
class IAAFDictionary;
class IAAFMob;
class IAAFObject;
class IAAFProperty;
class IAAFPropertyDef;
class IAAFPropertyValue;
class IAAFClassDef;
class IAAFTypeDef;
class IEnumAAFMobs;
class IEnumAAFProperties;
class IEnumAAFPropertyValues;

class IAAFFile : public IUnknown {
 public:
  virtual HRESULT GetHeader(IAAFHeader** ppHeader) = 0;
  virtual HRESULT Close() = 0;
};

class IAAFHeader : public IUnknown {
 public:
  virtual HRESULT GetDictionary(IAAFDictionary** ppDictionary) = 0;
  // pSearchCriteria null or kAAFNoSearch: every mob of the content storage,
  // in ascending order of their stored MobID bytes.
  virtual HRESULT GetMobs(aafSearchCrit_t* pSearchCriteria, IEnumAAFMobs** ppEnum) = 0;
};

class IAAFDictionary : public IUnknown {
 public:
  virtual HRESULT LookupTypeDef(aafUID_constref typeId, IAAFTypeDef** ppTypeDef) = 0;
  virtual HRESULT LookupClassDef(aafUID_constref classId, IAAFClassDef** ppClassDef) = 0;
  // Makes an uninitialised definition of a meta class (type-definition classes).
  virtual HRESULT CreateMetaInstance(aafUID_constref classId, REFIID riid, IUnknown** ppMetaDefinition) = 0;
  // Adds an opaque type to the in-memory dictionary of the open file.
  virtual HRESULT RegisterOpaqueTypeDef(IAAFTypeDef* pTypeDef) = 0;
};

class IEnumAAFMobs : public IUnknown {
 public:
  // AAFRESULT_NO_MORE_MOBS at the end.
  virtual HRESULT NextOne(IAAFMob** ppMob) = 0;
};

class IAAFMob : public IUnknown {
 public:
  virtual HRESULT GetMobID(aafMobID_t* pMobID) = 0;
};

class IAAFObject : public IUnknown {
 public:
  // The properties present in the object, in ascending local pid.
  virtual HRESULT GetProperties(IEnumAAFProperties** ppEnum) = 0;
  virtual HRESULT GetDefinition(IAAFClassDef** ppClassDef) = 0;
};

class IEnumAAFProperties : public IUnknown {
 public:
  // AAFRESULT_NO_MORE_OBJECTS at the end.
  virtual HRESULT NextOne(IAAFProperty** ppProperty) = 0;
};

class IAAFProperty : public IUnknown {
 public:
  virtual HRESULT GetDefinition(IAAFPropertyDef** ppPropDef) = 0;
  virtual HRESULT GetValue(IAAFPropertyValue** ppValue) = 0;
};

// Name getters: the length is in bytes including the two-byte terminator; a
// smaller buffer gives AAFRESULT_SMALLBUF.
class IAAFMetaDefinition : public IUnknown {
 public:
  virtual HRESULT GetAUID(aafUID_t* pAuid) = 0;
  virtual HRESULT GetNameBufLen(aafUInt32* pBufSize) = 0;
  virtual HRESULT GetName(aafCharacter* pName, aafUInt32 bufSize) = 0;
};

class IAAFPropertyDef : public IUnknown {
 public:
  virtual HRESULT GetTypeDef(IAAFTypeDef** ppTypeDef) = 0;
  virtual HRESULT GetNameBufLen(aafUInt32* pBufSize) = 0;
  virtual HRESULT GetName(aafCharacter* pName, aafUInt32 bufSize) = 0;
};

class IAAFClassDef : public IUnknown {
 public:
  virtual HRESULT GetNameBufLen(aafUInt32* pBufSize) = 0;
  virtual HRESULT GetName(aafCharacter* pName, aafUInt32 bufSize) = 0;
  virtual HRESULT GetParent(IAAFClassDef** ppClassDef) = 0;
};

// A definition object of the Dictionary (data, operation, parameter ...
// definitions).
class IAAFDefObject : public IUnknown {
 public:
  virtual HRESULT GetAUID(aafUID_t* pAuid) = 0;
  virtual HRESULT GetNameBufLen(aafUInt32* pBufSize) = 0;
  virtual HRESULT GetName(aafCharacter* pName, aafUInt32 bufSize) = 0;
};

class IAAFPropertyValue : public IUnknown {
 public:
  virtual HRESULT GetType(IAAFTypeDef** ppTypeDef) = 0;
};

class IEnumAAFPropertyValues : public IUnknown {
 public:
  // AAFRESULT_NO_MORE_OBJECTS at the end.
  virtual HRESULT NextOne(IAAFPropertyValue** ppPropertyValue) = 0;
};

class IAAFTypeDef : public IUnknown {
 public:
  virtual HRESULT GetTypeCategory(eAAFTypeCategory_t* pTid) = 0;
};

class IAAFTypeDefInt : public IUnknown {
 public:
  // valueOutSize at least the type's size; the value is sign- or
  // zero-extended to valueOutSize bytes.
  virtual HRESULT GetInteger(IAAFPropertyValue* pPropVal, aafMemPtr_t pValueOut, aafUInt32 valueOutSize) = 0;
  virtual HRESULT GetSize(aafUInt32* pSize) = 0;
  virtual HRESULT IsSigned(aafBoolean_t* pSigned) = 0;
};

class IAAFTypeDefCharacter : public IUnknown {
 public:
  virtual HRESULT GetCharacter(IAAFPropertyValue* pCharacterValue, aafCharacter* pCharacter) = 0;
};

// Strong and weak references both answer this interface.
class IAAFTypeDefObjectRef : public IUnknown {
 public:
  virtual HRESULT GetObjectType(IAAFClassDef** ppObjType) = 0;
  virtual HRESULT GetObject(IAAFPropertyValue* pPropVal, REFIID iid, IUnknown** ppObject) = 0;
};

class IAAFTypeDefRename : public IUnknown {
 public:
  virtual HRESULT Initialize(aafUID_constref id, IAAFTypeDef* pBaseType, aafCharacter_constptr pTypeName) = 0;
  virtual HRESULT GetBaseType(IAAFTypeDef** ppBaseType) = 0;
  virtual HRESULT GetBaseValue(IAAFPropertyValue* pInPropVal, IAAFPropertyValue** ppOutPropVal) = 0;
};

class IAAFTypeDefEnum : public IUnknown {
 public:
  virtual HRESULT GetElementType(IAAFTypeDef** ppTypeDef) = 0;
  virtual HRESULT GetIntegerValue(IAAFPropertyValue* pPropValIn, aafInt64* pValueOut) = 0;
  // A value that the enumeration does not name: AAFRESULT_ILLEGAL_VALUE.
  virtual HRESULT GetNameBufLenFromInteger(aafInt64 value, aafUInt32* pLen) = 0;
  virtual HRESULT GetNameFromInteger(aafInt64 value, aafCharacter* pName, aafUInt32 bufSize) = 0;
};

class IAAFTypeDefExtEnum : public IUnknown {
 public:
  virtual HRESULT GetAUIDValue(IAAFPropertyValue* pPropValIn, aafUID_t* pValueOut) = 0;
  virtual HRESULT GetNameBufLenFromAUID(aafUID_constref value, aafUInt32* pLen) = 0;
  virtual HRESULT GetNameFromAUID(aafUID_constref value, aafCharacter* pName, aafUInt32 bufSize) = 0;
};

class IAAFTypeDefFixedArray : public IUnknown {
 public:
  virtual HRESULT GetType(IAAFTypeDef** ppTypeDef) = 0;
  virtual HRESULT GetCount(aafUInt32* pCount) = 0;
  virtual HRESULT GetElementValue(IAAFPropertyValue* pInPropVal, aafUInt32 index, IAAFPropertyValue** ppOutPropVal) = 0;
};

class IAAFTypeDefVariableArray : public IUnknown {
 public:
  virtual HRESULT GetType(IAAFTypeDef** ppTypeDef) = 0;
  virtual HRESULT GetCount(IAAFPropertyValue* pPropVal, aafUInt32* pCount) = 0;
  virtual HRESULT GetElementValue(IAAFPropertyValue* pInPropVal, aafUInt32 index, IAAFPropertyValue** ppOutPropVal) = 0;
  virtual HRESULT GetElements(IAAFPropertyValue* pPropVal, IEnumAAFPropertyValues** ppEnum) = 0;
};

class IAAFTypeDefSet : public IUnknown {
 public:
  virtual HRESULT GetElementType(IAAFTypeDef** ppTypeDef) = 0;
  virtual HRESULT GetCount(IAAFPropertyValue* pSetPropertyValue, aafUInt32* pCount) = 0;
  virtual HRESULT GetElements(IAAFPropertyValue* pSetPropertyValue, IEnumAAFPropertyValues** ppEnum) = 0;
};

class IAAFTypeDefRecord : public IUnknown {
 public:
  virtual HRESULT GetMemberType(aafUInt32 index, IAAFTypeDef** ppTypeDef) = 0;
  virtual HRESULT GetMemberNameBufLen(aafUInt32 index, aafUInt32* pLen) = 0;
  virtual HRESULT GetMemberName(aafUInt32 index, aafCharacter* pName, aafUInt32 bufSize) = 0;
  virtual HRESULT GetValue(IAAFPropertyValue* pInPropVal, aafUInt32 index, IAAFPropertyValue** ppOutPropVal) = 0;
  // The members packed in order; size must equal the packed size.
  virtual HRESULT GetStruct(IAAFPropertyValue* pPropVal, aafMemPtr_t pData, aafUInt32 dataSize) = 0;
  virtual HRESULT GetCount(aafUInt32* pCount) = 0;
};

// Each stream value from IAAFProperty::GetValue has its own position, from 0.
class IAAFTypeDefStream : public IUnknown {
 public:
  virtual HRESULT GetSize(IAAFPropertyValue* pStreamPropertyValue, aafInt64* pSize) = 0;
  virtual HRESULT Read(IAAFPropertyValue* pStreamPropertyValue, aafUInt32 dataSize, aafMemPtr_t pData, aafUInt32* bytesRead) = 0;
};

class IAAFTypeDefString : public IUnknown {
 public:
  virtual HRESULT GetType(IAAFTypeDef** ppTypeDef) = 0;
  // Stored elements, terminator included.
  virtual HRESULT GetCount(IAAFPropertyValue* pPropVal, aafUInt32* pCount) = 0;
  virtual HRESULT GetElements(IAAFPropertyValue* pInPropVal, aafMemPtr_t pBuffer, aafUInt32 bufferSize) = 0;
};

class IAAFTypeDefIndirect : public IUnknown {
 public:
  virtual HRESULT GetActualType(IAAFPropertyValue* pIndirectPropertyValue, IAAFTypeDef** ppActualType) = 0;
  virtual HRESULT GetActualSize(IAAFPropertyValue* pIndirectPropertyValue, aafUInt32* pActualSize) = 0;
  virtual HRESULT GetActualValue(IAAFPropertyValue* pInPropVal, IAAFPropertyValue** ppOutPropVal) = 0;
};

class IAAFTypeDefOpaque : public IUnknown {
 public:
  virtual HRESULT GetActualTypeID(IAAFPropertyValue* pOpaquePropertyValue, aafUID_t* pActualTypeID) = 0;
};

// Opens an AAF file read-only. modeFlags must be 0.
//   AAFRESULT_FILE_NOT_FOUND: the path names no existing file;
//   AAFRESULT_NOT_AAF_FILE: the file is not an AAF file;
//   other failures: unreadable or corrupt files (AAFResult.h).
extern "C" HRESULT AAFFileOpenExistingRead(aafCharacter_constptr pFileName, aafUInt32 modeFlags, IAAFFile** ppFile);
