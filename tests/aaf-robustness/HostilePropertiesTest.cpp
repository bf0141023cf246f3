// Property bytes a damaged file can misplace: a properties stream whose
// index does not account for its values, a value of a fixed-size type with
// another size, a meta-dictionary definition whose fields are stored in the
// wrong form or size. Each is refused; none is read as some other value.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "HostileFiles.h"
#include "MetaModelPids.h"

namespace robustness {
namespace {

using namespace builtin;

constexpr aafUID_t kIdentificationClass = aafmodel::auid("0d010101-0101-3000-060e-2b3402060101");
constexpr aafUID_t kHostileType = aafmodel::auid("a0000000-0000-4000-8000-4c554d415345");

// Offsets in a properties stream: the count, and the length of the first
// index entry.
constexpr std::size_t kCountOffset = 2;
constexpr std::size_t kFirstLengthOffset = 8;

// Pids of Identification properties.
constexpr std::uint16_t kPidCompanyName = 0x3c01;
constexpr std::uint16_t kPidProductName = 0x3c02;
constexpr std::uint16_t kPidProductVersion = 0x3c03;
constexpr std::uint16_t kPidGenerationAUID = 0x3c09;

// A file whose Content is an Identification with two strings and an AUID,
// its properties stream damaged as given.
Bytes identificationWith(std::function<void(Bytes&)> damage) {
  MiniObject identification(kIdentificationClass);
  identification.data(kPidCompanyName, utf16z("Maker"))
      .data(kPidProductName, utf16z("Product"))
      .data(kPidGenerationAUID, auidBytes(kHostileType));
  identification.damageProperties = std::move(damage);
  return withContent(std::move(identification));
}

TEST(PropertiesStream, WhoseIndexDoesNotAccountForItsValuesIsRefused) {
  const struct {
    const char* what;
    std::function<void(Bytes&)> damage;
    HRESULT expected;
  } cases[] = {
      {"sound", [](Bytes&) {}, AAFRESULT_SUCCESS},
      // The last index entry would be read as the first value's bytes.
      {"an entry count one short", [](Bytes& s) { --s[kCountOffset]; }, AAFRESULT_BAD_PROP},
      // Every later value would start where its predecessor starts.
      {"a first value length of 0", [](Bytes& s) { s[kFirstLengthOffset] = 0; }, AAFRESULT_BAD_PROP},
      {"a byte after the last value", [](Bytes& s) { s.push_back(0); }, AAFRESULT_BAD_PROP},
      {"a first value one byte short",
       [](Bytes& s) {
         --s[kFirstLengthOffset];
         s.push_back(0);
       },
       AAFRESULT_BAD_PROP},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_STATUS(readBytes(identificationWith(c.damage)), c.expected);
  }
}

// A file whose Header holds a value of the type defined by the file.
Bytes headerValueOf(MiniObject type, Bytes value) {
  const aafUID_t id = aafmodel::auidFromBytes(type.entries.front().value.data());
  std::vector<MiniObject> types;
  types.push_back(std::move(type));
  return withHostileProperty(std::move(types), id, std::move(value));
}

MiniObject fixedArrayOfTwoUInt32() {
  MiniObject array = typeDefinition(kAAFTypeCatFixedArray, kHostileType, "TwoWords");
  array.entries.push_back({aafmodel::kFixedArrayElementType, Form::WeakRef, weakReferenceTo(kUInt32)});
  array.data(aafmodel::kFixedArrayElementCount, le32(2));
  return array;
}

MiniObject recordOfTwoUInt8() {
  MiniObject record = typeDefinition(kAAFTypeCatRecord, kHostileType, "TwoBytes");
  record.collection(aafmodel::kRecordMemberTypes, Form::WeakVector, "MemberTypes-1c",
                    concat({le32(2), le16(1), le16(aafmodel::kIdentification), {16}, auidBytes(kUInt8),
                            auidBytes(kUInt8)}));
  record.data(aafmodel::kRecordMemberNames, concat({utf16z("first"), utf16z("second")}));
  return record;
}

// A file whose Content is an Identification holding a ProductVersion (a
// built-in record of 9 bytes) of the given bytes.
Bytes productVersionOf(Bytes value) {
  MiniObject identification(kIdentificationClass);
  identification.data(kPidProductVersion, std::move(value));
  return withContent(std::move(identification));
}

TEST(FixedSizeValue, OfAnotherSizeIsRefused) {
  const struct {
    const char* what;
    Bytes file;
    HRESULT expected;
  } cases[] = {
      {"a fixed array of its size", headerValueOf(fixedArrayOfTwoUInt32(), Bytes(8, 1)), AAFRESULT_SUCCESS},
      {"a fixed array one element long", headerValueOf(fixedArrayOfTwoUInt32(), Bytes(12, 1)), AAFRESULT_BAD_PROP},
      {"a record of its size", headerValueOf(recordOfTwoUInt8(), Bytes(2, 1)), AAFRESULT_SUCCESS},
      {"a record one byte long", headerValueOf(recordOfTwoUInt8(), Bytes(3, 1)), AAFRESULT_BAD_PROP},
      {"a built-in record of its size", productVersionOf(Bytes(9, 1)), AAFRESULT_SUCCESS},
      {"a built-in record one byte long", productVersionOf(Bytes(10, 1)), AAFRESULT_BAD_PROP},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_STATUS(readBytes(c.file), c.expected);
  }
}

enum class Definition { Class, Property, Type };

MiniObject::Entry& entryOf(MiniObject& definition, std::uint16_t pid) {
  for (MiniObject::Entry& entry : definition.entries) {
    if (entry.pid == pid) return entry;
  }
  throw std::logic_error("no entry of that pid");
}

// A file whose meta-dictionary defines the Header class with the property
// "Hostile", of a stored integer type, which the Header holds; the entry
// pid of one of the three definitions is edited first.
Bytes withEditedDefinition(Definition which, std::uint16_t pid, const std::function<void(MiniObject::Entry&)>& edit) {
  MiniObject type = typeDefinition(kAAFTypeCatInt, kHostileType, "Hostile");
  type.data(aafmodel::kIntSize, {4}).data(aafmodel::kIntIsSigned, {0});
  MiniObject property = propertyDefinition(aafmodel::auid("b0a1e3f0-0000-4000-8000-4c554d415346"), "Hostile",
                                           kHostileType, kPidHostile);
  property.data(aafmodel::kIsOptional, {1});
  if (which == Definition::Type) edit(entryOf(type, pid));
  if (which == Definition::Property) edit(entryOf(property, pid));
  std::vector<MiniObject> properties;
  properties.push_back(std::move(property));
  MiniObject header = classDefinition(kHeader, "Header", kInterchangeObject, std::move(properties));
  if (which == Definition::Class) edit(entryOf(header, pid));
  std::vector<MiniObject> classes;
  classes.push_back(std::move(header));
  std::vector<MiniObject> types;
  types.push_back(std::move(type));

  MiniObject headerObject(kHeader);
  headerObject.data(kPidHostile, le32(7));
  headerObject.strongRef(kPidHeaderContent, "Content-3b03", MiniObject(kContentStorage));
  return writeAafFile(metaDictionary(std::move(classes), std::move(types)), std::move(headerObject));
}

TEST(MetaDictionaryDefinition, WithAMalformedFieldIsRefused) {
  const auto storedAs = [](Form form) { return [form](MiniObject::Entry& entry) { entry.form = form; }; };
  const auto oneByteLonger = [](MiniObject::Entry& entry) { entry.value.push_back(0); };
  const struct {
    const char* what;
    Definition which;
    std::uint16_t pid;
    std::function<void(MiniObject::Entry&)> edit;
    HRESULT expected;
  } cases[] = {
      {"sound", Definition::Class, aafmodel::kName, [](MiniObject::Entry&) {}, AAFRESULT_SUCCESS},
      // Read as data, these Names would have been empty.
      {"a class Name stored as a weak reference", Definition::Class, aafmodel::kName, storedAs(Form::WeakRef),
       AAFRESULT_BADHEAD},
      {"a property Name stored as a strong reference", Definition::Property, aafmodel::kName,
       storedAs(Form::StrongRef), AAFRESULT_BADHEAD},
      {"a type Name stored as a weak reference", Definition::Type, aafmodel::kName, storedAs(Form::WeakRef),
       AAFRESULT_BADHEAD},
      // Read from their first bytes, these would have been taken as sound.
      {"a type Identification of 17 bytes", Definition::Type, aafmodel::kIdentification, oneByteLonger,
       AAFRESULT_BAD_PROP},
      {"a LocalIdentification of 3 bytes", Definition::Property, aafmodel::kLocalIdentification, oneByteLonger,
       AAFRESULT_BAD_PROP},
      {"an IsOptional of 2 bytes", Definition::Property, aafmodel::kIsOptional, oneByteLonger, AAFRESULT_BAD_PROP},
      {"an integer Size of 2 bytes", Definition::Type, aafmodel::kIntSize, oneByteLonger, AAFRESULT_BAD_PROP},
      {"an IsSigned stored as a weak reference", Definition::Type, aafmodel::kIntIsSigned, storedAs(Form::WeakRef),
       AAFRESULT_BAD_PROP},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_STATUS(readBytes(withEditedDefinition(c.which, c.pid, c.edit)), c.expected);
  }
}

}  // namespace
}  // namespace robustness
