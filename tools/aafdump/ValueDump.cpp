#include "ValueDump.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "AAFUIDs.h"
#include "AafCalls.h"
#include "ObjectDump.h"
#include "TextForms.h"

namespace {

typedef IAAFSmartPointer<IAAFPropertyValue> ValuePointer;

// Runs dump(), adding segment in front of the path of any failure.
template <typename Dump>
JsonNode dumpAt(const std::string& segment, Dump dump) {
  try {
    return dump();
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

JsonNode dumpInteger(IAAFTypeDef* type, IAAFPropertyValue* value) {
  auto integerType = queryInterface<IAAFTypeDefInt>(type, IID_IAAFTypeDefInt, "QueryInterface(IAAFTypeDefInt)");
  aafBoolean_t isSigned = kAAFFalse;
  checkStatus(integerType->IsSigned(&isSigned), "IAAFTypeDefInt::IsSigned");
  aafUInt8 bytes[8];
  checkStatus(integerType->GetInteger(value, bytes, sizeof bytes), "IAAFTypeDefInt::GetInteger");
  if (isSigned) {
    std::int64_t number;
    std::memcpy(&number, bytes, sizeof number);
    return JsonNode::signedInteger(number);
  }
  std::uint64_t number;
  std::memcpy(&number, bytes, sizeof number);
  return JsonNode::unsignedInteger(number);
}

JsonNode dumpCharacter(IAAFTypeDef* type, IAAFPropertyValue* value) {
  auto characterType =
      queryInterface<IAAFTypeDefCharacter>(type, IID_IAAFTypeDefCharacter, "QueryInterface(IAAFTypeDefCharacter)");
  aafCharacter unit = 0;
  checkStatus(characterType->GetCharacter(value, &unit), "IAAFTypeDefCharacter::GetCharacter");
  return JsonNode::string(characterText(unit));
}

IAAFSmartPointer<IUnknown> referencedObject(IAAFTypeDef* type, IAAFPropertyValue* value) {
  auto referenceType =
      queryInterface<IAAFTypeDefObjectRef>(type, IID_IAAFTypeDefObjectRef, "QueryInterface(IAAFTypeDefObjectRef)");
  IAAFSmartPointer<IUnknown> target;
  checkStatus(referenceType->GetObject(value, IID_IUnknown, &target), "IAAFTypeDefObjectRef::GetObject");
  return target;
}

JsonNode dumpStrongReference(IAAFTypeDef* type, IAAFPropertyValue* value) {
  IAAFSmartPointer<IUnknown> target = referencedObject(type, value);
  auto object =
      queryInterface<IAAFObject>(target.get(), IID_IAAFObject, "QueryInterface(IAAFObject) of a strong reference");
  return dumpObject(object.get());
}

// The identification of the target: the MobID of a mob, the AUID of a
// definition or of a meta-definition.
JsonNode dumpWeakReference(IAAFTypeDef* type, IAAFPropertyValue* value) {
  IAAFSmartPointer<IUnknown> target = referencedObject(type, value);
  if (auto mob = queryInterfaceIfAny<IAAFMob>(target.get(), IID_IAAFMob, "QueryInterface(IAAFMob)")) {
    aafMobID_t mobId;
    checkStatus(mob->GetMobID(&mobId), "IAAFMob::GetMobID");
    return JsonNode::string(mobIdText(mobId));
  }
  aafUID_t id;
  if (auto definition =
          queryInterfaceIfAny<IAAFDefObject>(target.get(), IID_IAAFDefObject, "QueryInterface(IAAFDefObject)")) {
    checkStatus(definition->GetAUID(&id), "IAAFDefObject::GetAUID");
    return JsonNode::string(auidText(id));
  }
  if (auto meta = queryInterfaceIfAny<IAAFMetaDefinition>(target.get(), IID_IAAFMetaDefinition,
                                                          "QueryInterface(IAAFMetaDefinition)")) {
    checkStatus(meta->GetAUID(&id), "IAAFMetaDefinition::GetAUID");
    return JsonNode::string(auidText(id));
  }
  throw DumpError(E_NOINTERFACE,
                  "identifying a weak reference target (no IAAFMob, IAAFDefObject or IAAFMetaDefinition)");
}

JsonNode dumpEnum(IAAFTypeDef* type, IAAFPropertyValue* value) {
  auto enumType = queryInterface<IAAFTypeDefEnum>(type, IID_IAAFTypeDefEnum, "QueryInterface(IAAFTypeDefEnum)");
  aafInt64 number = 0;
  checkStatus(enumType->GetIntegerValue(value, &number), "IAAFTypeDefEnum::GetIntegerValue");
  return JsonNode::string(readUtf16Name(
      [&](aafUInt32* bytes) { return enumType->GetNameBufLenFromInteger(number, bytes); },
      [&](aafCharacter* buffer, aafUInt32 size) { return enumType->GetNameFromInteger(number, buffer, size); },
      "IAAFTypeDefEnum::GetNameFromInteger"));
}

// The element name when the type lists the AUID, else the AUID text.
JsonNode dumpExtEnum(IAAFTypeDef* type, IAAFPropertyValue* value) {
  auto extEnumType =
      queryInterface<IAAFTypeDefExtEnum>(type, IID_IAAFTypeDefExtEnum, "QueryInterface(IAAFTypeDefExtEnum)");
  aafUID_t id;
  checkStatus(extEnumType->GetAUIDValue(value, &id), "IAAFTypeDefExtEnum::GetAUIDValue");
  aafUInt32 bytes = 0;
  const HRESULT status = extEnumType->GetNameBufLenFromAUID(id, &bytes);
  if (status == AAFRESULT_ILLEGAL_VALUE) return JsonNode::string(auidText(id));
  checkStatus(status, "IAAFTypeDefExtEnum::GetNameBufLenFromAUID");
  return JsonNode::string(readUtf16Text(
      bytes, [&](aafCharacter* buffer, aafUInt32 size) { return extEnumType->GetNameFromAUID(id, buffer, size); },
      "IAAFTypeDefExtEnum::GetNameFromAUID"));
}

std::vector<ValuePointer> collectValues(IEnumAAFPropertyValues* enumerator) {
  std::vector<ValuePointer> values;
  forEachItem<IAAFPropertyValue>(enumerator, AAFRESULT_NO_MORE_OBJECTS, "IEnumAAFPropertyValues::NextOne",
                                 [&](ValuePointer element) { values.push_back(std::move(element)); });
  return values;
}

// Elements of one-byte integers as one hex string.
JsonNode dumpBytes(IAAFTypeDefInt* byteType, const std::vector<ValuePointer>& elements) {
  std::vector<aafUInt8> bytes(elements.size());
  for (std::size_t i = 0; i < elements.size(); ++i) {
    checkStatus(byteType->GetInteger(elements[i].get(), &bytes[i], 1), "IAAFTypeDefInt::GetInteger of a byte element");
  }
  return JsonNode::string(hexText(bytes.data(), bytes.size()));
}

// Character elements as a list of the texts before each zero; text after
// the last zero is not an element.
JsonNode dumpCharacterStrings(IAAFTypeDef* characterType, const std::vector<ValuePointer>& elements) {
  auto character = queryInterface<IAAFTypeDefCharacter>(characterType, IID_IAAFTypeDefCharacter,
                                                        "QueryInterface(IAAFTypeDefCharacter)");
  JsonNode strings = JsonNode::list();
  Utf16String current;
  for (const ValuePointer& element : elements) {
    aafCharacter unit = 0;
    checkStatus(character->GetCharacter(element.get(), &unit), "IAAFTypeDefCharacter::GetCharacter");
    if (unit == 0) {
      strings.append(JsonNode::string(utf16ToUtf8(current.data(), current.size())));
      current.clear();
    } else {
      current += unit;
    }
  }
  return strings;
}

enum class Collection { FixedArray, VariableArray, Set };

// The elements of an array or set: a list of their values, except that the
// elements of an array of one-byte integers are one hex string, and those
// of a variable array of characters a list of strings.
JsonNode dumpElements(Collection collection, IAAFTypeDef* elementType, const std::vector<ValuePointer>& elements) {
  const eAAFTypeCategory_t category = categoryOf(elementType);
  if (category == kAAFTypeCatInt && collection != Collection::Set) {
    auto integerType =
        queryInterface<IAAFTypeDefInt>(elementType, IID_IAAFTypeDefInt, "QueryInterface(IAAFTypeDefInt)");
    aafUInt32 size = 0;
    checkStatus(integerType->GetSize(&size), "IAAFTypeDefInt::GetSize");
    if (size == 1) return dumpBytes(integerType.get(), elements);
  }
  if (category == kAAFTypeCatCharacter && collection == Collection::VariableArray) {
    return dumpCharacterStrings(elementType, elements);
  }
  JsonNode list = JsonNode::list();
  for (std::size_t i = 0; i < elements.size(); ++i) {
    list.append(dumpAt("/" + std::to_string(i), [&] { return dumpValue(elements[i].get()); }));
  }
  return list;
}

JsonNode dumpFixedArray(IAAFTypeDef* type, IAAFPropertyValue* value) {
  auto arrayType =
      queryInterface<IAAFTypeDefFixedArray>(type, IID_IAAFTypeDefFixedArray, "QueryInterface(IAAFTypeDefFixedArray)");
  IAAFSmartPointer<IAAFTypeDef> elementType;
  checkStatus(arrayType->GetType(&elementType), "IAAFTypeDefFixedArray::GetType");
  aafUInt32 count = 0;
  checkStatus(arrayType->GetCount(&count), "IAAFTypeDefFixedArray::GetCount");
  std::vector<ValuePointer> elements(count);
  for (aafUInt32 i = 0; i < count; ++i) {
    checkStatus(arrayType->GetElementValue(value, i, &elements[i]), "IAAFTypeDefFixedArray::GetElementValue");
  }
  return dumpElements(Collection::FixedArray, elementType.get(), elements);
}

JsonNode dumpVariableArray(IAAFTypeDef* type, IAAFPropertyValue* value) {
  auto arrayType = queryInterface<IAAFTypeDefVariableArray>(type, IID_IAAFTypeDefVariableArray,
                                                            "QueryInterface(IAAFTypeDefVariableArray)");
  IAAFSmartPointer<IAAFTypeDef> elementType;
  checkStatus(arrayType->GetType(&elementType), "IAAFTypeDefVariableArray::GetType");
  IAAFSmartPointer<IEnumAAFPropertyValues> enumerator;
  checkStatus(arrayType->GetElements(value, &enumerator), "IAAFTypeDefVariableArray::GetElements");
  return dumpElements(Collection::VariableArray, elementType.get(), collectValues(enumerator.get()));
}

JsonNode dumpSet(IAAFTypeDef* type, IAAFPropertyValue* value) {
  auto setType = queryInterface<IAAFTypeDefSet>(type, IID_IAAFTypeDefSet, "QueryInterface(IAAFTypeDefSet)");
  IAAFSmartPointer<IAAFTypeDef> elementType;
  checkStatus(setType->GetElementType(&elementType), "IAAFTypeDefSet::GetElementType");
  IAAFSmartPointer<IEnumAAFPropertyValues> enumerator;
  checkStatus(setType->GetElements(value, &enumerator), "IAAFTypeDefSet::GetElements");
  return dumpElements(Collection::Set, elementType.get(), collectValues(enumerator.get()));
}

template <typename Struct>
Struct recordStruct(IAAFTypeDefRecord* recordType, IAAFPropertyValue* value) {
  Struct result;
  checkStatus(recordType->GetStruct(value, reinterpret_cast<aafMemPtr_t>(&result), sizeof result),
              "IAAFTypeDefRecord::GetStruct");
  return result;
}

// AUID, MobIDType, Rational and TimeStamp (known by the type's AUID) as
// text; any other record as an object of member name to member value.
JsonNode dumpRecord(IAAFTypeDef* type, IAAFPropertyValue* value) {
  auto recordType = queryInterface<IAAFTypeDefRecord>(type, IID_IAAFTypeDefRecord, "QueryInterface(IAAFTypeDefRecord)");
  auto meta = queryInterface<IAAFMetaDefinition>(type, IID_IAAFMetaDefinition,
                                                 "QueryInterface(IAAFMetaDefinition) of a record type");
  aafUID_t typeId;
  checkStatus(meta->GetAUID(&typeId), "IAAFMetaDefinition::GetAUID of a record type");
  if (typeId == kAAFTypeID_AUID) return JsonNode::string(auidText(recordStruct<aafUID_t>(recordType.get(), value)));
  if (typeId == kAAFTypeID_MobIDType) {
    return JsonNode::string(mobIdText(recordStruct<aafMobID_t>(recordType.get(), value)));
  }
  if (typeId == kAAFTypeID_Rational) {
    return JsonNode::string(rationalText(recordStruct<aafRational_t>(recordType.get(), value)));
  }
  if (typeId == kAAFTypeID_TimeStamp) {
    return JsonNode::string(timeStampText(recordStruct<aafTimeStamp_t>(recordType.get(), value)));
  }

  aafUInt32 count = 0;
  checkStatus(recordType->GetCount(&count), "IAAFTypeDefRecord::GetCount");
  JsonNode members = JsonNode::object();
  for (aafUInt32 i = 0; i < count; ++i) {
    std::string name = readUtf16Name(
        [&](aafUInt32* bytes) { return recordType->GetMemberNameBufLen(i, bytes); },
        [&](aafCharacter* buffer, aafUInt32 size) { return recordType->GetMemberName(i, buffer, size); },
        "IAAFTypeDefRecord::GetMemberName");
    JsonNode member = dumpAt(jsonPointerSegment(name), [&] {
      ValuePointer memberValue;
      checkStatus(recordType->GetValue(value, i, &memberValue), "IAAFTypeDefRecord::GetValue");
      return dumpValue(memberValue.get());
    });
    members.add(std::move(name), std::move(member));
  }
  return members;
}

// {"head": hex of the first 16 bytes, "stream_size": bytes}
JsonNode dumpStream(IAAFTypeDef* type, IAAFPropertyValue* value) {
  auto streamType = queryInterface<IAAFTypeDefStream>(type, IID_IAAFTypeDefStream, "QueryInterface(IAAFTypeDefStream)");
  aafInt64 size = 0;
  checkStatus(streamType->GetSize(value, &size), "IAAFTypeDefStream::GetSize");
  aafUInt8 head[16];
  const auto wanted = static_cast<aafUInt32>(std::clamp<aafInt64>(size, 0, sizeof head));
  aafUInt32 got = 0;
  while (got < wanted) {
    aafUInt32 read = 0;
    checkStatus(streamType->Read(value, wanted - got, head + got, &read), "IAAFTypeDefStream::Read");
    if (read == 0) {
      throw DumpError(AAFRESULT_READ_FAILURE, "IAAFTypeDefStream::Read (the stream ended before its size)");
    }
    got += read;
  }
  JsonNode node = JsonNode::object();
  node.add("head", JsonNode::string(hexText(head, got)));
  node.add("stream_size", JsonNode::signedInteger(size));
  return node;
}

JsonNode dumpString(IAAFTypeDef* type, IAAFPropertyValue* value) {
  auto stringType = queryInterface<IAAFTypeDefString>(type, IID_IAAFTypeDefString, "QueryInterface(IAAFTypeDefString)");
  aafUInt32 count = 0;
  checkStatus(stringType->GetCount(value, &count), "IAAFTypeDefString::GetCount");
  std::vector<aafCharacter> units(count);
  if (count > 0) {
    checkStatus(stringType->GetElements(value, reinterpret_cast<aafMemPtr_t>(units.data()),
                                        static_cast<aafUInt32>(units.size() * sizeof(aafCharacter))),
                "IAAFTypeDefString::GetElements");
  }
  return JsonNode::string(utf16ToUtf8(units.data(), units.size()));
}

// {"opaque_type": AUID text, "size": bytes after the 17-byte head}
JsonNode dumpOpaque(IAAFTypeDef* type, IAAFPropertyValue* value) {
  auto opaqueType = queryInterface<IAAFTypeDefOpaque>(type, IID_IAAFTypeDefOpaque, "QueryInterface(IAAFTypeDefOpaque)");
  aafUID_t actualTypeId;
  checkStatus(opaqueType->GetActualTypeID(value, &actualTypeId), "IAAFTypeDefOpaque::GetActualTypeID");
  auto indirectType = queryInterface<IAAFTypeDefIndirect>(type, IID_IAAFTypeDefIndirect,
                                                          "QueryInterface(IAAFTypeDefIndirect) of an opaque type");
  aafUInt32 size = 0;
  checkStatus(indirectType->GetActualSize(value, &size), "IAAFTypeDefIndirect::GetActualSize of an opaque value");
  JsonNode node = JsonNode::object();
  node.add("opaque_type", JsonNode::string(auidText(actualTypeId)));
  node.add("size", JsonNode::unsignedInteger(size));
  return node;
}

// A value whose type neither renames nor wraps another, by its category.
JsonNode dumpUnwrapped(IAAFTypeDef* type, eAAFTypeCategory_t category, IAAFPropertyValue* value) {
  switch (category) {
    case kAAFTypeCatInt: return dumpInteger(type, value);
    case kAAFTypeCatCharacter: return dumpCharacter(type, value);
    case kAAFTypeCatStrongObjRef: return dumpStrongReference(type, value);
    case kAAFTypeCatWeakObjRef: return dumpWeakReference(type, value);
    case kAAFTypeCatEnum: return dumpEnum(type, value);
    case kAAFTypeCatFixedArray: return dumpFixedArray(type, value);
    case kAAFTypeCatVariableArray: return dumpVariableArray(type, value);
    case kAAFTypeCatSet: return dumpSet(type, value);
    case kAAFTypeCatRecord: return dumpRecord(type, value);
    case kAAFTypeCatStream: return dumpStream(type, value);
    case kAAFTypeCatString: return dumpString(type, value);
    case kAAFTypeCatExtEnum: return dumpExtEnum(type, value);
    case kAAFTypeCatOpaque: return dumpOpaque(type, value);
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
JsonNode dumpValue(IAAFPropertyValue* value) {
  ValuePointer unwrapped;
  // Outermost first; each indirect level adds "/value" to the path.
  std::vector<std::string> actualTypeNames;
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
        actualTypeNames.push_back(actualTypeName(indirectType.get(), value));
        ValuePointer actual;
        checkStatus(indirectType->GetActualValue(value, &actual), "IAAFTypeDefIndirect::GetActualValue");
        unwrapped = std::move(actual);
      } else {
        JsonNode node = dumpUnwrapped(type.get(), category, value);
        for (auto name = actualTypeNames.rbegin(); name != actualTypeNames.rend(); ++name) {
          JsonNode indirect = JsonNode::object();
          indirect.add("type", JsonNode::string(std::move(*name)));
          indirect.add("value", std::move(node));
          node = std::move(indirect);
        }
        return node;
      }
      value = unwrapped.get();
    }
  } catch (DumpError& error) {
    for (std::size_t level = 0; level < actualTypeNames.size(); ++level) error.prependPath("/value");
    throw;
  }
}
