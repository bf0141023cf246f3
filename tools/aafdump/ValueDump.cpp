/*
 * Writes a property value to the JsonWriter according to its type's category. dumpValue peels
 * rename and indirect wrappers in a loop, then dumpUnwrapped hands the value to one writer per
 * category. Strong references recurse through dumpObject. Arrays and sets pull their elements one
 * at a time through a NextElement function and send each back through dumpValue. A DumpError
 * raised at any depth passes up through every container above it, and each adds its own path
 * segment in front, so the final path runs from the outermost level down to the failing value.
 */
#include "ValueDump.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>
#include <functional>
#include <vector>

#include "AAFUIDs.h"
#include "AafCalls.h"
#include "ObjectDump.h"
#include "TextForms.h"
#include "WalkOrder.h"

namespace {

typedef IAAFSmartPointer<IAAFPropertyValue> ValuePointer;

// Runs dump(), adding segment in front of the path of any failure.
template <typename Dump>
void dumpAt(const std::string& segment, Dump dump) {
  // Prepending makes paths read outermost first: a failure in element 2 of the list at element 0
  // gets "/2" from the inner dumpAt and then "/0" from the outer one, giving "/0/2". Only
  // DumpError is caught; other exceptions pass through without a path.
  try {
    dump();
  } catch (DumpError& error) {
    error.prependPath(segment);
    throw;
  }
}

eAAFTypeCategory_t categoryOf(IAAFTypeDef* type) {
  eAAFTypeCategory_t category = kAAFTypeCatUnknown;
  checkStatus(type->GetTypeCategory(&category), "IAAFTypeDef::GetTypeCategory");
  return category;
}

// A Character value as a string of that one character (U+0000 included).
std::string characterText(aafCharacter unit) { return unit == 0 ? std::string(1, '\0') : utf16ToUtf8(&unit, 1); }

void dumpInteger(IAAFTypeDef* type, IAAFPropertyValue* value, JsonWriter& out) {
  auto integerType = queryInterface<IAAFTypeDefInt>(type, IID_IAAFTypeDefInt, "QueryInterface(IAAFTypeDefInt)");
  aafBoolean_t isSigned = kAAFFalse;
  checkStatus(integerType->IsSigned(&isSigned), "IAAFTypeDefInt::IsSigned");
  // The same eight bytes become either a signed or an unsigned number in the output, depending on
  // IsSigned; memcpy reads them without depending on the byte buffer's alignment.
  aafUInt8 bytes[8];
  checkStatus(integerType->GetInteger(value, bytes, sizeof bytes), "IAAFTypeDefInt::GetInteger");
  if (isSigned) {
    std::int64_t number;
    std::memcpy(&number, bytes, sizeof number);
    out.signedInteger(number);
    return;
  }
  std::uint64_t number;
  std::memcpy(&number, bytes, sizeof number);
  out.unsignedInteger(number);
}

void dumpCharacter(IAAFTypeDef* type, IAAFPropertyValue* value, JsonWriter& out) {
  auto characterType =
      queryInterface<IAAFTypeDefCharacter>(type, IID_IAAFTypeDefCharacter, "QueryInterface(IAAFTypeDefCharacter)");
  aafCharacter unit = 0;
  checkStatus(characterType->GetCharacter(value, &unit), "IAAFTypeDefCharacter::GetCharacter");
  // characterText keeps a zero unit as a one-character string, which utf16ToUtf8 would otherwise
  // drop as a terminator.
  out.string(characterText(unit));
}


// The target is fetched as IUnknown so each caller can query the interface it needs: IAAFObject
// for a strong reference, or a mob, definition or meta-definition for a weak one.
IAAFSmartPointer<IUnknown> referencedObject(IAAFTypeDef* type, IAAFPropertyValue* value) {
  auto referenceType =
      queryInterface<IAAFTypeDefObjectRef>(type, IID_IAAFTypeDefObjectRef, "QueryInterface(IAAFTypeDefObjectRef)");
  IAAFSmartPointer<IUnknown> target;
  checkStatus(referenceType->GetObject(value, IID_IUnknown, &target), "IAAFTypeDefObjectRef::GetObject");
  return target;
}

void dumpStrongReference(IAAFTypeDef* type, IAAFPropertyValue* value, JsonWriter& out) {
  IAAFSmartPointer<IUnknown> target = referencedObject(type, value);
  auto object =
      queryInterface<IAAFObject>(target.get(), IID_IAAFObject, "QueryInterface(IAAFObject) of a strong reference");
  // The whole target object is written in place of the reference, so strong references nest
  // objects inside the output.
  dumpObject(object.get(), out);
}

// The identification of the target: the MobID of a mob, the AUID of a
// definition or of a meta-definition.
std::string weakReferenceText(IAAFTypeDef* type, IAAFPropertyValue* value) {
  IAAFSmartPointer<IUnknown> target = referencedObject(type, value);
  // The tests run in this order, and the first interface the target answers to decides the text; a
  // target that is none of the three fails below.
  if (auto mob = queryInterfaceIfAny<IAAFMob>(target.get(), IID_IAAFMob, "QueryInterface(IAAFMob)")) {
    aafMobID_t mobId;
    checkStatus(mob->GetMobID(&mobId), "IAAFMob::GetMobID");
    return mobIdText(mobId);
  }
  aafUID_t id;
  if (auto definition =
          queryInterfaceIfAny<IAAFDefObject>(target.get(), IID_IAAFDefObject, "QueryInterface(IAAFDefObject)")) {
    checkStatus(definition->GetAUID(&id), "IAAFDefObject::GetAUID");
    return auidText(id);
  }
  if (auto meta = queryInterfaceIfAny<IAAFMetaDefinition>(target.get(), IID_IAAFMetaDefinition,
                                                          "QueryInterface(IAAFMetaDefinition)")) {
    checkStatus(meta->GetAUID(&id), "IAAFMetaDefinition::GetAUID");
    return auidText(id);
  }
  throw DumpError(E_NOINTERFACE,
                  "identifying a weak reference target (no IAAFMob, IAAFDefObject or IAAFMetaDefinition)");
}

void dumpWeakReference(IAAFTypeDef* type, IAAFPropertyValue* value, JsonWriter& out) {
  out.string(weakReferenceText(type, value));
}

void dumpEnum(IAAFTypeDef* type, IAAFPropertyValue* value, JsonWriter& out) {
  auto enumType = queryInterface<IAAFTypeDefEnum>(type, IID_IAAFTypeDefEnum, "QueryInterface(IAAFTypeDefEnum)");
  aafInt64 number = 0;
  checkStatus(enumType->GetIntegerValue(value, &number), "IAAFTypeDefEnum::GetIntegerValue");
  // The value is written by its element name, which is found from the integer through a length
  // query and then a fetch, not as the number.
  out.string(readUtf16Name(
      [&](aafUInt32* bytes) { return enumType->GetNameBufLenFromInteger(number, bytes); },
      [&](aafCharacter* buffer, aafUInt32 size) { return enumType->GetNameFromInteger(number, buffer, size); },
      "IAAFTypeDefEnum::GetNameFromInteger"));
}

// The element name when the type lists the AUID, else the AUID text.
std::string extEnumText(IAAFTypeDef* type, IAAFPropertyValue* value) {
  auto extEnumType =
      queryInterface<IAAFTypeDefExtEnum>(type, IID_IAAFTypeDefExtEnum, "QueryInterface(IAAFTypeDefExtEnum)");
  aafUID_t id;
  checkStatus(extEnumType->GetAUIDValue(value, &id), "IAAFTypeDefExtEnum::GetAUIDValue");
  aafUInt32 bytes = 0;
  // The code treats AAFRESULT_ILLEGAL_VALUE as an AUID the type does not list and writes the AUID
  // text instead; any other status goes to checkStatus.
  const HRESULT status = extEnumType->GetNameBufLenFromAUID(id, &bytes);
  if (status == AAFRESULT_ILLEGAL_VALUE) return auidText(id);
  checkStatus(status, "IAAFTypeDefExtEnum::GetNameBufLenFromAUID");
  // The length is already known from the query above, so only the fetch is passed.
  return readUtf16Text(
      bytes, [&](aafCharacter* buffer, aafUInt32 size) { return extEnumType->GetNameFromAUID(id, buffer, size); },
      "IAAFTypeDefExtEnum::GetNameFromAUID");
}

void dumpExtEnum(IAAFTypeDef* type, IAAFPropertyValue* value, JsonWriter& out) {
  out.string(extEnumText(type, value));
}

// The elements of an array or set, one at a time: the next element, or
// null after the last; throws when one cannot be fetched.
typedef std::function<ValuePointer()> NextElement;

NextElement enumeratedElements(IAAFSmartPointer<IEnumAAFPropertyValues> enumerator) {
  // The enumerator is captured by value, so the smart pointer keeps it alive as long as the
  // function exists. Once NextOne reports AAFRESULT_NO_MORE_OBJECTS, the ended flag makes every
  // later call return null without calling NextOne again.
  return [enumerator, ended = false]() mutable {
    ValuePointer element;
    if (ended) return element;
    const HRESULT status = enumerator->NextOne(&element);
    if (status == AAFRESULT_NO_MORE_OBJECTS) {
      ended = true;
      return ValuePointer();
    }
    checkStatus(status, "IEnumAAFPropertyValues::NextOne");
    return element;
  };
}

enum class Collection { FixedArray, VariableArray, Set };

// How the elements are written: the elements of an array of one-byte
// integers as one hex string (byteType set), those of a variable array of
// characters as a list of strings (characterType set), any others as a list
// of their values.
struct ElementForm {
  IAAFSmartPointer<IAAFTypeDefInt> byteType;
  IAAFSmartPointer<IAAFTypeDefCharacter> characterType;
};

// Sets never get either special form. Examples: a variable array of 1-byte integers 0x01, 0xAB
// gives "01ab"; an integer element wider than one byte leaves both members empty, giving a list of
// numbers; a fixed array of characters gives a list of one-character strings through dumpValue.
ElementForm elementFormOf(Collection collection, IAAFTypeDef* elementType) {
  ElementForm form;
  const eAAFTypeCategory_t category = categoryOf(elementType);
  if (category == kAAFTypeCatInt && collection != Collection::Set) {
    auto integerType =
        queryInterface<IAAFTypeDefInt>(elementType, IID_IAAFTypeDefInt, "QueryInterface(IAAFTypeDefInt)");
    aafUInt32 size = 0;
    checkStatus(integerType->GetSize(&size), "IAAFTypeDefInt::GetSize");
    if (size == 1) form.byteType = integerType;
  }
  if (category == kAAFTypeCatCharacter && collection == Collection::VariableArray) {
    form.characterType = queryInterface<IAAFTypeDefCharacter>(elementType, IID_IAAFTypeDefCharacter,
                                                              "QueryInterface(IAAFTypeDefCharacter)");
  }
  return form;
}

void dumpBytes(IAAFTypeDefInt* byteType, NextElement& next, JsonWriter& out) {
  out.beginString();
  // Each element adds its two hex digits as soon as it is fetched; zero elements give an empty
  // string.
  forEachFetched(next, [&](const ValuePointer& element) {
    aafUInt8 byte = 0;
    checkStatus(byteType->GetInteger(element.get(), &byte, 1), "IAAFTypeDefInt::GetInteger of a byte element");
    out.appendToString(hexText(&byte, 1));
  });
  out.endString();
}

// The texts before each zero; text after the last zero is not an element.
void dumpCharacterStrings(IAAFTypeDefCharacter* characterType, NextElement& next, JsonWriter& out) {
  out.beginList();
  Utf16String current;
  // Example: the elements 'a', 'b', 0, 0, 'c' give ["ab", ""]; the final 'c' has no zero after it
  // and is dropped.
  forEachFetched(next, [&](const ValuePointer& element) {
    aafCharacter unit = 0;
    checkStatus(characterType->GetCharacter(element.get(), &unit), "IAAFTypeDefCharacter::GetCharacter");
    if (unit == 0) {
      out.string(utf16ToUtf8(current.data(), current.size()));
      current.clear();
    } else {
      current += unit;
    }
  });
  out.endList();
}

void dumpElements(Collection collection, IAAFTypeDef* elementType, NextElement next, JsonWriter& out) {
  ElementForm form;
  // If the form cannot be worked out, fetchRemaining still draws the remaining elements through
  // next before the error goes on.
  try {
    form = elementFormOf(collection, elementType);
  } catch (const DumpError&) {
    fetchRemaining(next);
    throw;
  }
  // Returning here ends the function with the chosen form; the list below is written only for the
  // other cases.
  if (form.byteType) return dumpBytes(form.byteType.get(), next, out);
  if (form.characterType) return dumpCharacterStrings(form.characterType.get(), next, out);
  out.beginList();
  std::size_t index = 0;
  forEachFetched(next, [&](const ValuePointer& element) {
    // The index counts from 0 and grows once per element fetched, so a failure in the third
    // element gets "/2".
    dumpAt("/" + std::to_string(index++), [&] { dumpValue(element.get(), out); });
  });
  out.endList();
}

void dumpFixedArray(IAAFTypeDef* type, IAAFPropertyValue* value, JsonWriter& out) {
  auto arrayType =
      queryInterface<IAAFTypeDefFixedArray>(type, IID_IAAFTypeDefFixedArray, "QueryInterface(IAAFTypeDefFixedArray)");
  IAAFSmartPointer<IAAFTypeDef> elementType;
  checkStatus(arrayType->GetType(&elementType), "IAAFTypeDefFixedArray::GetType");
  aafUInt32 count = 0;
  checkStatus(arrayType->GetCount(&count), "IAAFTypeDefFixedArray::GetCount");
  aafUInt32 fetched = 0;
  // The lambda captures by reference, and the std::function dumpElements builds from it is used
  // only before this function returns. After count elements it returns null, so a count of 0 gives
  // an empty list or an empty string.
  auto next = [&]() {
    ValuePointer element;
    if (fetched == count) return element;
    checkStatus(arrayType->GetElementValue(value, fetched, &element), "IAAFTypeDefFixedArray::GetElementValue");
    ++fetched;
    return element;
  };
  dumpElements(Collection::FixedArray, elementType.get(), next, out);
}

void dumpVariableArray(IAAFTypeDef* type, IAAFPropertyValue* value, JsonWriter& out) {
  auto arrayType = queryInterface<IAAFTypeDefVariableArray>(type, IID_IAAFTypeDefVariableArray,
                                                            "QueryInterface(IAAFTypeDefVariableArray)");
  IAAFSmartPointer<IAAFTypeDef> elementType;
  checkStatus(arrayType->GetType(&elementType), "IAAFTypeDefVariableArray::GetType");
  IAAFSmartPointer<IEnumAAFPropertyValues> enumerator;
  checkStatus(arrayType->GetElements(value, &enumerator), "IAAFTypeDefVariableArray::GetElements");
  dumpElements(Collection::VariableArray, elementType.get(), enumeratedElements(enumerator), out);
}

void dumpSet(IAAFTypeDef* type, IAAFPropertyValue* value, JsonWriter& out) {
  auto setType = queryInterface<IAAFTypeDefSet>(type, IID_IAAFTypeDefSet, "QueryInterface(IAAFTypeDefSet)");
  IAAFSmartPointer<IAAFTypeDef> elementType;
  checkStatus(setType->GetElementType(&elementType), "IAAFTypeDefSet::GetElementType");
  IAAFSmartPointer<IEnumAAFPropertyValues> enumerator;
  checkStatus(setType->GetElements(value, &enumerator), "IAAFTypeDefSet::GetElements");
  dumpElements(Collection::Set, elementType.get(), enumeratedElements(enumerator), out);
}

template <typename Struct>
Struct recordStruct(IAAFTypeDefRecord* recordType, IAAFPropertyValue* value) {
  Struct result;
  // The buffer size passed is sizeof result; dumpRecord calls this only for the four record types
  // it recognizes by AUID.
  checkStatus(recordType->GetStruct(value, reinterpret_cast<aafMemPtr_t>(&result), sizeof result),
              "IAAFTypeDefRecord::GetStruct");
  return result;
}

// AUID, MobIDType, Rational and TimeStamp (known by the type's AUID) as
// text; any other record as an object of member name to member value.
void dumpRecord(IAAFTypeDef* type, IAAFPropertyValue* value, JsonWriter& out) {
  auto recordType = queryInterface<IAAFTypeDefRecord>(type, IID_IAAFTypeDefRecord, "QueryInterface(IAAFTypeDefRecord)");
  // The record type's AUID is read through its IAAFMetaDefinition interface, so a record type
  // without that interface fails here before any text is written.
  auto meta = queryInterface<IAAFMetaDefinition>(type, IID_IAAFMetaDefinition,
                                                 "QueryInterface(IAAFMetaDefinition) of a record type");
  aafUID_t typeId;
  checkStatus(meta->GetAUID(&typeId), "IAAFMetaDefinition::GetAUID of a record type");
  if (typeId == kAAFTypeID_AUID) return out.string(auidText(recordStruct<aafUID_t>(recordType.get(), value)));
  if (typeId == kAAFTypeID_MobIDType) return out.string(mobIdText(recordStruct<aafMobID_t>(recordType.get(), value)));
  if (typeId == kAAFTypeID_Rational) {
    return out.string(rationalText(recordStruct<aafRational_t>(recordType.get(), value)));
  }
  if (typeId == kAAFTypeID_TimeStamp) {
    return out.string(timeStampText(recordStruct<aafTimeStamp_t>(recordType.get(), value)));
  }

  // Member names are read by position, 0 to count-1, and the value callback's index is taken as
  // that position. GetValue with the same index therefore reads the member under that name,
  // whatever order the keys come out in.
  aafUInt32 count = 0;
  checkStatus(recordType->GetCount(&count), "IAAFTypeDefRecord::GetCount");
  aafUInt32 named = 0;
  writeMembersInKeyOrder(
      out,
      [&](std::string& name) {
        if (named == count) return false;
        name = readUtf16Name(
            [&](aafUInt32* bytes) { return recordType->GetMemberNameBufLen(named, bytes); },
            [&](aafCharacter* buffer, aafUInt32 size) { return recordType->GetMemberName(named, buffer, size); },
            "IAAFTypeDefRecord::GetMemberName");
        ++named;
        return true;
      },
      [&](std::size_t index, JsonWriter& to) {
        ValuePointer memberValue;
        checkStatus(recordType->GetValue(value, static_cast<aafUInt32>(index), &memberValue),
                    "IAAFTypeDefRecord::GetValue");
        dumpValue(memberValue.get(), to);
      });
}

// {"head": hex of the first 16 bytes, "stream_size": bytes}
void dumpStream(IAAFTypeDef* type, IAAFPropertyValue* value, JsonWriter& out) {
  auto streamType = queryInterface<IAAFTypeDefStream>(type, IID_IAAFTypeDefStream, "QueryInterface(IAAFTypeDefStream)");
  aafInt64 size = 0;
  checkStatus(streamType->GetSize(value, &size), "IAAFTypeDefStream::GetSize");
  aafUInt8 head[16];
  // At most 16 bytes are read: a size of 5 reads 5, a size of 1000 reads 16, and a negative size
  // reads none.
  const auto wanted = static_cast<aafUInt32>(std::clamp<aafInt64>(size, 0, sizeof head));
  aafUInt32 got = 0;
  // Read may return fewer bytes than asked, so the loop keeps going until wanted is reached; a
  // read of zero bytes before then ends the dump with an error.
  while (got < wanted) {
    aafUInt32 read = 0;
    checkStatus(streamType->Read(value, wanted - got, head + got, &read), "IAAFTypeDefStream::Read");
    if (read == 0) {
      throw DumpError(AAFRESULT_READ_FAILURE, "IAAFTypeDefStream::Read (the stream ended before its size)");
    }
    got += read;
  }
  out.beginObject();
  out.key("head");
  out.string(hexText(head, got));
  out.key("stream_size");
  // stream_size is the stream's full size, not the number of head bytes read.
  out.signedInteger(size);
  out.endObject();
}

void dumpString(IAAFTypeDef* type, IAAFPropertyValue* value, JsonWriter& out) {
  auto stringType = queryInterface<IAAFTypeDefString>(type, IID_IAAFTypeDefString, "QueryInterface(IAAFTypeDefString)");
  aafUInt32 count = 0;
  checkStatus(stringType->GetCount(value, &count), "IAAFTypeDefString::GetCount");
  std::vector<aafCharacter> units(count);
  // The buffer size is given in bytes, count units times sizeof(aafCharacter); with count 0 the
  // fetch is skipped and the text is empty.
  if (count > 0) {
    checkStatus(stringType->GetElements(value, reinterpret_cast<aafMemPtr_t>(units.data()),
                                        static_cast<aafUInt32>(units.size() * sizeof(aafCharacter))),
                "IAAFTypeDefString::GetElements");
  }
  // utf16ToUtf8 stops at the first zero unit, so a stored terminator never appears in the text.
  out.string(utf16ToUtf8(units.data(), units.size()));
}

// {"opaque_type": AUID text, "size": bytes after the 17-byte head}
void dumpOpaque(IAAFTypeDef* type, IAAFPropertyValue* value, JsonWriter& out) {
  auto opaqueType = queryInterface<IAAFTypeDefOpaque>(type, IID_IAAFTypeDefOpaque, "QueryInterface(IAAFTypeDefOpaque)");
  aafUID_t actualTypeId;
  checkStatus(opaqueType->GetActualTypeID(value, &actualTypeId), "IAAFTypeDefOpaque::GetActualTypeID");
  // The size comes through the IAAFTypeDefIndirect interface, queried from the same opaque type.
  auto indirectType = queryInterface<IAAFTypeDefIndirect>(type, IID_IAAFTypeDefIndirect,
                                                          "QueryInterface(IAAFTypeDefIndirect) of an opaque type");
  aafUInt32 size = 0;
  checkStatus(indirectType->GetActualSize(value, &size), "IAAFTypeDefIndirect::GetActualSize of an opaque value");
  out.beginObject();
  out.key("opaque_type");
  out.string(auidText(actualTypeId));
  out.key("size");
  out.unsignedInteger(size);
  out.endObject();
}

// A value whose type neither renames nor wraps another, by its category.
void dumpUnwrapped(IAAFTypeDef* type, eAAFTypeCategory_t category, IAAFPropertyValue* value, JsonWriter& out) {
  // Rename and indirect values are handled in dumpValue and never reach this switch; any category
  // not listed here fails with its number in the message.
  switch (category) {
    case kAAFTypeCatInt: return dumpInteger(type, value, out);
    case kAAFTypeCatCharacter: return dumpCharacter(type, value, out);
    case kAAFTypeCatStrongObjRef: return dumpStrongReference(type, value, out);
    case kAAFTypeCatWeakObjRef: return dumpWeakReference(type, value, out);
    case kAAFTypeCatEnum: return dumpEnum(type, value, out);
    case kAAFTypeCatFixedArray: return dumpFixedArray(type, value, out);
    case kAAFTypeCatVariableArray: return dumpVariableArray(type, value, out);
    case kAAFTypeCatSet: return dumpSet(type, value, out);
    case kAAFTypeCatRecord: return dumpRecord(type, value, out);
    case kAAFTypeCatStream: return dumpStream(type, value, out);
    case kAAFTypeCatString: return dumpString(type, value, out);
    case kAAFTypeCatExtEnum: return dumpExtEnum(type, value, out);
    case kAAFTypeCatOpaque: return dumpOpaque(type, value, out);
    default:
      throw DumpError(AAFRESULT_BAD_TYPE_CATEGORY,
                      "dumping a value of type category " + std::to_string(category));
  }
}

// The value a renamed type's value stands for.
ValuePointer renamedValue(IAAFTypeDef* type, IAAFPropertyValue* value) {
  auto renameType = queryInterface<IAAFTypeDefRename>(type, IID_IAAFTypeDefRename, "QueryInterface(IAAFTypeDefRename)");
  ValuePointer base;
  checkStatus(renameType->GetBaseValue(value, &base), "IAAFTypeDefRename::GetBaseValue");
  return base;
}

// The name of the actual type of an indirect value.
std::string actualTypeName(IAAFTypeDefIndirect* indirectType, IAAFPropertyValue* value) {
  IAAFSmartPointer<IAAFTypeDef> actualType;
  checkStatus(indirectType->GetActualType(value, &actualType), "IAAFTypeDefIndirect::GetActualType");
  auto meta = queryInterface<IAAFMetaDefinition>(actualType.get(), IID_IAAFMetaDefinition,
                                                 "QueryInterface(IAAFMetaDefinition) of an actual type");
  return definitionName(meta.get(), "IAAFMetaDefinition::GetName of an actual type");
}

}  // namespace

// A renamed value is dumped as its base value; an indirect value as
// {"type": name of the actual type, "value": the actual value}. Both wrap
// another value, and a value can nest them as deep as its bytes allow
// (thousands of levels): they are unwrapped in a loop, so that the stack
// does not grow with the nesting.
void dumpValue(IAAFPropertyValue* value, JsonWriter& out) {
  // unwrapped owns the current inner value while value points into it. Each new value is fetched
  // before the assignment releases the old one, so value stays valid during the call that reads
  // it.
  ValuePointer unwrapped;
  // Each indirect level opened adds "/value" to the path of a failure.
  std::size_t indirectLevels = 0;
  try {
    for (;;) {
      IAAFSmartPointer<IAAFTypeDef> type;
      checkStatus(value->GetType(&type), "IAAFPropertyValue::GetType");
      const eAAFTypeCategory_t category = categoryOf(type.get());
      if (category == kAAFTypeCatRename) {
        unwrapped = renamedValue(type.get(), value);
      } else if (category == kAAFTypeCatIndirect) {
        auto indirectType = queryInterface<IAAFTypeDefIndirect>(type.get(), IID_IAAFTypeDefIndirect,
                                                                "QueryInterface(IAAFTypeDefIndirect)");
        // The actual type's name is read before the object opens, so a failure there writes
        // nothing for this level and adds no "/value". A failure from GetActualValue comes after
        // the count and does get one.
        const std::string typeName = actualTypeName(indirectType.get(), value);
        out.beginObject();
        out.key("type");
        out.string(typeName);
        out.key("value");
        ++indirectLevels;
        ValuePointer actual;
        checkStatus(indirectType->GetActualValue(value, &actual), "IAAFTypeDefIndirect::GetActualValue");
        unwrapped = std::move(actual);
      } else {
        dumpUnwrapped(type.get(), category, value, out);
        // Example: an indirect around a rename around an indirect around the integer 5 writes
        // {"type": ..., "value": {"type": ..., "value": 5}}; two levels are opened and both are
        // closed here, and the rename adds none.
        for (std::size_t level = 0; level < indirectLevels; ++level) out.endObject();
        return;
      }
      value = unwrapped.get();
    }
  } catch (DumpError& error) {
    // On failure the opened objects stay unclosed; only the path gains one "/value" for each
    // indirect level counted.
    for (std::size_t level = 0; level < indirectLevels; ++level) error.prependPath("/value");
    throw;
  }
}
