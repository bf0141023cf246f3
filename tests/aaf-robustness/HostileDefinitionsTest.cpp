// Definitions a hostile meta-dictionary can make refer to themselves: types
// built of themselves, renames of renames in a circle, a class whose parent
// chain loops. Values of such types and objects of such classes are read or
// refused with a clear status, never followed forever.
#include <gtest/gtest.h>

#include "HostileFiles.h"

namespace robustness {
namespace {

using namespace builtin;

constexpr aafUID_t kTypeA = aafmodel::auid("a0000000-0000-4000-8000-4c554d415341");
constexpr aafUID_t kTypeB = aafmodel::auid("a0000000-0000-4000-8000-4c554d415342");

// Pids of the meta-model properties naming the types a type is made of.
constexpr std::uint16_t kPidEnumElementType = 0x0014;
constexpr std::uint16_t kPidFixedArrayElementType = 0x0017;
constexpr std::uint16_t kPidFixedArrayElementCount = 0x0018;
constexpr std::uint16_t kPidVariableArrayElementType = 0x0019;
constexpr std::uint16_t kPidSetElementType = 0x001a;
constexpr std::uint16_t kPidStringElementType = 0x001b;
constexpr std::uint16_t kPidRecordMemberTypes = 0x001c;
constexpr std::uint16_t kPidRecordMemberNames = 0x001d;
constexpr std::uint16_t kPidRenamedType = 0x001e;

// A type of the category made of the type `of` (its element, renamed or
// enumerated type).
MiniObject madeOf(eAAFTypeCategory_t category, const aafUID_t& id, std::uint16_t pid, const aafUID_t& of) {
  MiniObject type = typeDefinition(category, id, "Hostile");
  type.entries.push_back({pid, Form::WeakRef, weakReferenceTo(of)});
  return type;
}

std::vector<MiniObject> renameOfItself() {
  std::vector<MiniObject> types;
  types.push_back(madeOf(kAAFTypeCatRename, kTypeA, kPidRenamedType, kTypeA));
  return types;
}

std::vector<MiniObject> renamesOfEachOther() {
  std::vector<MiniObject> types;
  types.push_back(madeOf(kAAFTypeCatRename, kTypeA, kPidRenamedType, kTypeB));
  types.push_back(madeOf(kAAFTypeCatRename, kTypeB, kPidRenamedType, kTypeA));
  return types;
}

std::vector<MiniObject> recordContainingItself() {
  MiniObject record = typeDefinition(kAAFTypeCatRecord, kTypeA, "Hostile");
  record.collection(kPidRecordMemberTypes, Form::WeakVector, "MemberTypes-1c",
                    concat({le32(2), le16(1), le16(0x0005), {16}, auidBytes(kUInt8), auidBytes(kTypeA)}));
  record.data(kPidRecordMemberNames, concat({utf16z("byte"), utf16z("self")}));
  std::vector<MiniObject> types;
  types.push_back(std::move(record));
  return types;
}

std::vector<MiniObject> fixedArrayOfItself() {
  std::vector<MiniObject> types;
  types.push_back(madeOf(kAAFTypeCatFixedArray, kTypeA, kPidFixedArrayElementType, kTypeA));
  types.back().data(kPidFixedArrayElementCount, le32(2));
  return types;
}

template <eAAFTypeCategory_t category, std::uint16_t pid>
std::vector<MiniObject> madeOfItself() {
  std::vector<MiniObject> types;
  types.push_back(madeOf(category, kTypeA, pid, kTypeA));
  return types;
}

TEST(SelfReferringType, ItsValueIsRefused) {
  const struct {
    const char* what;
    std::vector<MiniObject> (*types)();
    HRESULT expected;
  } cases[] = {
      {"a rename of itself", renameOfItself, AAFRESULT_BAD_TYPE},
      {"renames of each other", renamesOfEachOther, AAFRESULT_BAD_TYPE},
      {"a record containing itself", recordContainingItself, AAFRESULT_BAD_PROP},
      {"a fixed array of itself", fixedArrayOfItself, AAFRESULT_BAD_TYPE},
      {"a variable array of itself", madeOfItself<kAAFTypeCatVariableArray, kPidVariableArrayElementType>,
       AAFRESULT_BAD_TYPE},
      {"a set of itself", madeOfItself<kAAFTypeCatSet, kPidSetElementType>, AAFRESULT_BAD_TYPE},
      {"a string of itself", madeOfItself<kAAFTypeCatString, kPidStringElementType>, AAFRESULT_BAD_TYPE},
      {"an enumeration over itself", madeOfItself<kAAFTypeCatEnum, kPidEnumElementType>, AAFRESULT_BAD_PROP},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_STATUS(readBytes(withHostileProperty(c.types(), kTypeA, Bytes(8, 1))), c.expected);
  }
}

constexpr aafUID_t kClassC = aafmodel::auid("c0000000-0000-4000-8000-4c554d415343");
constexpr aafUID_t kClassD = aafmodel::auid("c0000000-0000-4000-8000-4c554d415344");
constexpr aafUID_t kMobIdOfC = aafmodel::auid("d0000000-0000-4000-8000-4c554d415343");
constexpr aafUID_t kMobIDType = aafmodel::auid("01030200-0000-0000-060e-2b3401040101");

// A file whose only mob is of class C, whose parent is D, whose parent is
// C. C defines the MobID property; the mob holds it and, when given, a
// property of a pid no class defines.
Bytes mobOfLoopingClass(bool withUndefinedProperty) {
  std::vector<MiniObject> properties;
  properties.push_back(propertyDefinition(kMobIdOfC, "MobID", kMobIDType, kPidMobID));
  std::vector<MiniObject> classes;
  classes.push_back(classDefinition(kClassC, "C", kClassD, std::move(properties)));
  classes.push_back(classDefinition(kClassD, "D", kClassC, {}));
  const Bytes mobId(32, 0x22);
  std::vector<std::pair<Bytes, MiniObject>> mobs;
  mobs.emplace_back(mobId, MiniObject(kClassC));
  mobs.back().second.data(kPidMobID, mobId);
  if (withUndefinedProperty) mobs.back().second.data(0xfff2, {2});
  MiniObject content(kContentStorage);
  content.strongSet(kPidContentMobs, "Mobs-1901", kPidMobID, std::move(mobs));
  return withContent(std::move(content), metaDictionary(std::move(classes), {}));
}

TEST(LoopingParentChain, IsFollowedBoundedly) {
  // The dump finds MobID on C; whether the object is a Mob is asked along
  // the loop, which never reaches Mob.
  EXPECT_STATUS(readBytes(mobOfLoopingClass(false)), E_NOINTERFACE);
  // A property defined nowhere along the loop.
  EXPECT_STATUS(readBytes(mobOfLoopingClass(true)), AAFRESULT_PROP_NOT_PRESENT);
}

}  // namespace
}  // namespace robustness
