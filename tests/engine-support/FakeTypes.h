// Stand-in type definitions and values for what no composed file can hold:
// streams (of any faked size, with a read that fails), opaque values, strings
// of integers and a type category the renderer does not know.
#pragma once

#include <string>
#include <vector>

#include "AAFSmartPointer.h"

// A value of a stand-in type: GetType gives the type, or fails when type is
// null.
IAAFSmartPointer<IAAFPropertyValue> fakeValueOf(IAAFTypeDef* type);

// A stream of the given bytes whose size reports reportedSize; reads fail
// once failAfter bytes have been read (never when negative).
IAAFSmartPointer<IAAFTypeDef> fakeStreamType(const std::vector<aafUInt8>& bytes, aafInt64 reportedSize,
                                             long failAfter = -1);

// An opaque type whose values carry key and hold actual.
IAAFSmartPointer<IAAFTypeDef> fakeOpaqueType(const aafUID_t& key, IAAFPropertyValue* actual);

// A string of elementSize-byte integers holding the stored bytes (the
// terminator included).
IAAFSmartPointer<IAAFTypeDef> fakeIntegerStringType(aafUInt32 elementSize, const std::vector<aafUInt8>& stored);

// A type that answers GetTypeCategory with category and nothing else.
IAAFSmartPointer<IAAFTypeDef> fakeTypeOfCategory(eAAFTypeCategory_t category);
