// The fixed pids of the meta-model's properties: the same in every file.
// The reader needs them to read a meta-dictionary at all, the writer to
// write one.
#pragma once

#include "AAFTypes.h"

namespace aafmodel {

enum MetaPid : aafUInt16 {
  kClassDefinitions = 0x0003,
  kTypeDefinitions = 0x0004,
  kIdentification = 0x0005,
  kName = 0x0006,
  kParentClass = 0x0008,
  kProperties = 0x0009,
  kIsConcrete = 0x000a,
  kPropertyType = 0x000b,
  kIsOptional = 0x000c,
  kLocalIdentification = 0x000d,
  kIsUniqueIdentifier = 0x000e,
  kIntSize = 0x000f,
  kIntIsSigned = 0x0010,
  kStrongReferencedType = 0x0011,
  kWeakReferencedType = 0x0012,
  kTargetSet = 0x0013,
  kEnumElementType = 0x0014,
  kEnumElementNames = 0x0015,
  kEnumElementValues = 0x0016,
  kFixedArrayElementType = 0x0017,
  kFixedArrayElementCount = 0x0018,
  kVariableArrayElementType = 0x0019,
  kSetElementType = 0x001a,
  kStringElementType = 0x001b,
  kRecordMemberTypes = 0x001c,
  kRecordMemberNames = 0x001d,
  kRenamedType = 0x001e,
  kExtEnumElementNames = 0x001f,
  kExtEnumElementValues = 0x0020,
};

// Pids from here up belong to extension properties, handed out per file.
constexpr aafUInt16 kLowestExtensionPid = 0x8000;

}  // namespace aafmodel
