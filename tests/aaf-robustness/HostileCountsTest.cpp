// Counts and lengths a hostile file can inflate: index streams counting
// more elements than they hold, a fixed array declaring billions of
// elements, strings as long as a property can be, values nested as deep as
// a property's bytes allow. Memory stays bounded by the file and the status
// is clear.
#include <gtest/gtest.h>

#include "HostileFiles.h"

namespace robustness {
namespace {

using namespace builtin;

constexpr std::uint32_t kHugeCount = 0xFFFFFFFF;
constexpr aafUID_t kHostileType = aafmodel::auid("a0000000-0000-4000-8000-4c554d415345");

// A Sequence whose Components index counts `count` elements but holds one.
Bytes vectorIndexOverstated(std::uint32_t count) {
  std::vector<MiniObject> element;
  element.push_back(MiniObject(kSequence));
  element.back().name = "Components-1001{0}";
  MiniObject sequence(kSequence);
  sequence.collection(kPidSequenceComponents, Form::StrongVector, "Components-1001", vectorIndex(count, {0}),
                      std::move(element));
  return withContent(std::move(sequence));
}

// A ContentStorage whose Mobs index counts `count` mobs but holds one.
Bytes setIndexOverstated(std::uint32_t count) {
  const Bytes mobId(32, 0x11);
  Bytes index = concat({le32(count), le32(1), le32(0), le16(kPidMobID), {32}, le32(0), le32(1), mobId});
  std::vector<MiniObject> mob;
  mob.push_back(MiniObject(aafmodel::auid("0d010101-0101-3600-060e-2b3402060101")));
  mob.back().data(kPidMobID, mobId);
  mob.back().name = "Mobs-1901{0}";
  MiniObject content(kContentStorage);
  content.collection(kPidContentMobs, Form::StrongSet, "Mobs-1901", std::move(index), std::move(mob));
  return withContent(std::move(content));
}

// A record type of one member whose member type index counts `count` types.
Bytes recordMemberIndexOverstated(std::uint32_t count) {
  MiniObject record = typeDefinition(kAAFTypeCatRecord, kHostileType, "Overstated");
  record.collection(0x001c, Form::WeakVector, "MemberTypes-1c",
                    concat({le32(count), le16(1), le16(0x0005), {16}, auidBytes(kUInt8)}));
  record.data(0x001d, utf16z("only"));
  std::vector<MiniObject> types;
  types.push_back(std::move(record));
  return withHostileProperty(std::move(types), kHostileType, {1});
}

// The file's "referenced properties" table counting `count` pids.
Bytes referencedPropertiesOverstated(std::uint32_t count) {
  Bytes file = withContent(MiniObject(kContentStorage));
  replaceOnce(file, concat({{0x4c}, le16(2), le32(6), le16(0x0001), le16(0x0003)}),
              concat({{0x4c}, le16(2), le32(count), le16(0x0001), le16(0x0003)}));
  return file;
}

TEST(OverstatedCount, IsRefusedWithoutAllocatingForIt) {
  const struct {
    const char* what;
    Bytes (*file)(std::uint32_t count);
    std::uint32_t trueCount;
  } cases[] = {
      {"strong-reference vector index", vectorIndexOverstated, 1},
      {"strong-reference set index", setIndexOverstated, 1},
      {"weak-reference vector index (record member types)", recordMemberIndexOverstated, 1},
      {"referenced properties table", referencedPropertiesOverstated, 6},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_STATUS(readBytes(c.file(c.trueCount)), AAFRESULT_SUCCESS);
    EXPECT_STATUS(readBytes(c.file(kHugeCount)), AAFRESULT_BAD_PROP);
  }
}

TEST(OverstatedCount, AFixedArrayLargerThanAnyValueIsRefused) {
  MiniObject array = typeDefinition(kAAFTypeCatFixedArray, kHostileType, "Enormous");
  array.entries.push_back({0x0017, Form::WeakRef, weakReferenceTo(kUInt8)});
  array.data(0x0018, le32(0xFFFFFFF0));
  std::vector<MiniObject> types;
  types.push_back(std::move(array));
  EXPECT_STATUS(readBytes(withHostileProperty(std::move(types), kHostileType, Bytes(16, 1))), AAFRESULT_BAD_TYPE);
}

// The longest value a property holds: its length is 16 bits.
constexpr std::size_t kLongestValue = 0xFFFF - 1;

TEST(LongestValue, AStringWithoutTerminatorIsRead) {
  EXPECT_STATUS(readBytes(withHostileProperty({}, kString, Bytes(kLongestValue, 'a'))), AAFRESULT_SUCCESS);
}

TEST(LongestValue, AStrongReferenceToAStorageOfAnEnormousNameIsNotFound) {
  MiniObject header(kHeader);
  header.entries.push_back({kPidHeaderContent, Form::StrongRef, utf16z(std::string(kLongestValue / 2 - 1, 'n'))});
  EXPECT_STATUS(readBytes(writeAafFile(metaDictionary({}, {}), std::move(header))), AAFRESULT_NULLOBJECT);
}

TEST(LongestValue, IndirectValuesNestedAsDeepAsItsBytesAllowAreRead) {
  // Each level: the byte order and the AUID of the actual type, Indirect
  // again, until the innermost value, a UInt32.
  const Bytes level = concat({{0x4c}, auidBytes(kIndirect)});
  const Bytes innermost = concat({{0x4c}, auidBytes(kUInt32), le32(7)});
  Bytes value;
  while (value.size() + level.size() + innermost.size() <= kLongestValue) value = concat({value, level});
  value = concat({value, innermost});
  EXPECT_STATUS(readBytes(withHostileProperty({}, kIndirect, std::move(value))), AAFRESULT_SUCCESS);
}

}  // namespace
}  // namespace robustness
