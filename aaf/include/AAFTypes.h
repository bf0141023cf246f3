// Basic data types of the AAF COM-style interface: integers, identifiers,
// the records handed to callers whole, type categories and search criteria.
#pragma once

#include <cstdint>
#include <cstring>

typedef int32_t HRESULT;
typedef uint32_t ULONG;

typedef int8_t aafInt8;
typedef int16_t aafInt16;
typedef int32_t aafInt32;
typedef int64_t aafInt64;
typedef uint8_t aafUInt8;
typedef uint16_t aafUInt16;
typedef uint32_t aafUInt32;
typedef uint64_t aafUInt64;
typedef aafInt32 aafBoolean_t;
typedef aafUInt8* aafMemPtr_t;
typedef aafInt64 aafPosition_t;
typedef aafInt64 aafLength_t;

// One UTF-16 code unit. Never wchar_t: that is 32 bits on Linux.
typedef unsigned short aafCharacter;
typedef const aafCharacter* aafCharacter_constptr;

enum : aafBoolean_t { kAAFFalse = 0, kAAFTrue = 1 };

// An AUID as the SDK's C structure; its memory layout is the on-disk layout
// on a little-endian machine.
struct aafUID_t {
  aafUInt32 Data1;
  aafUInt16 Data2;
  aafUInt16 Data3;
  aafUInt8 Data4[8];
};
typedef const aafUID_t& aafUID_constref;

inline bool operator==(const aafUID_t& a, const aafUID_t& b) {
  return a.Data1 == b.Data1 && a.Data2 == b.Data2 && a.Data3 == b.Data3 &&
         std::memcmp(a.Data4, b.Data4, sizeof a.Data4) == 0;
}
inline bool operator!=(const aafUID_t& a, const aafUID_t& b) { return !(a == b); }

typedef aafUID_t IID;
typedef const IID& REFIID;

struct aafMobID_t {
  aafUInt8 SMPTELabel[12];
  aafUInt8 length;
  aafUInt8 instanceHigh;
  aafUInt8 instanceMid;
  aafUInt8 instanceLow;
  aafUID_t material;
};

struct aafDateStruct_t {
  aafInt16 year;
  aafUInt8 month;
  aafUInt8 day;
};

struct aafTimeStruct_t {
  aafUInt8 hour;
  aafUInt8 minute;
  aafUInt8 second;
  aafUInt8 fraction;
};

struct aafTimeStamp_t {
  aafDateStruct_t date;
  aafTimeStruct_t time;
};

struct aafRational_t {
  aafInt32 numerator;
  aafInt32 denominator;
};

static_assert(sizeof(aafUID_t) == 16, "AUID is 16 bytes");
static_assert(sizeof(aafMobID_t) == 32, "MobID is 32 bytes");
static_assert(sizeof(aafTimeStamp_t) == 8, "TimeStamp is 8 bytes");
static_assert(sizeof(aafRational_t) == 8, "Rational is 8 bytes");

// Type categories, numbered as the SDK numbers them.
typedef aafInt32 eAAFTypeCategory_t;
enum : eAAFTypeCategory_t {
  kAAFTypeCatUnknown = 0,
  kAAFTypeCatInt = 1,
  kAAFTypeCatCharacter = 2,
  kAAFTypeCatStrongObjRef = 3,
  kAAFTypeCatWeakObjRef = 4,
  kAAFTypeCatRename = 5,
  kAAFTypeCatEnum = 6,
  kAAFTypeCatFixedArray = 7,
  kAAFTypeCatVariableArray = 8,
  kAAFTypeCatSet = 9,
  kAAFTypeCatRecord = 10,
  kAAFTypeCatStream = 11,
  kAAFTypeCatString = 12,
  kAAFTypeCatExtEnum = 13,
  kAAFTypeCatIndirect = 14,
  kAAFTypeCatOpaque = 15,
  kAAFTypeCatEncrypted = 16
};

// Mob search criteria of IAAFHeader::GetMobs; only kAAFNoSearch is supported.
typedef aafInt32 aafSearchTag_t;
enum : aafSearchTag_t { kAAFNoSearch = 0, kAAFByMobID = 1 };

struct aafSearchCrit_t {
  aafSearchTag_t searchTag;
  union {
    aafMobID_t mobID;
  } tags;
};
