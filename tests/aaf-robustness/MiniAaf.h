// Small AAF files written with libgsf, object by object, so that a test can
// shape exactly the structure it strains: storages nested deep, index
// streams with any count, definitions that refer to each other in a circle.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "AAFTypes.h"
#include "Auid.h"
#include "DiskLayout.h"

namespace robustness {

using Bytes = std::vector<std::uint8_t>;

// The ids and pids of the built-in model that the files written here use.
namespace builtin {
constexpr aafUID_t kInterchangeObject = aafmodel::auid("0d010101-0101-0100-060e-2b3402060101");
constexpr aafUID_t kHeader = aafmodel::auid("0d010101-0101-2f00-060e-2b3402060101");
constexpr aafUID_t kContentStorage = aafmodel::auid("0d010101-0101-1800-060e-2b3402060101");
constexpr aafUID_t kDictionary = aafmodel::auid("0d010101-0101-2200-060e-2b3402060101");
constexpr aafUID_t kDataDefinition = aafmodel::auid("0d010101-0101-1b00-060e-2b3402060101");
constexpr aafUID_t kCompositionMob = aafmodel::auid("0d010101-0101-3500-060e-2b3402060101");
constexpr aafUID_t kMobSlot = aafmodel::auid("0d010101-0101-3800-060e-2b3402060101");
constexpr aafUID_t kTimelineMobSlot = aafmodel::auid("0d010101-0101-3b00-060e-2b3402060101");
constexpr aafUID_t kSequence = aafmodel::auid("0d010101-0101-0f00-060e-2b3402060101");
constexpr aafUID_t kPulldown = aafmodel::auid("0d010101-0101-0c00-060e-2b3402060101");
constexpr aafUID_t kUInt8 = aafmodel::auid("01010100-0000-0000-060e-2b3401040101");
constexpr aafUID_t kUInt32 = aafmodel::auid("01010300-0000-0000-060e-2b3401040101");
constexpr aafUID_t kString = aafmodel::auid("01100200-0000-0000-060e-2b3401040101");
constexpr aafUID_t kIndirect = aafmodel::auid("04100300-0000-0000-060e-2b3401040101");

constexpr std::uint16_t kPidHeaderContent = 0x3b03;
constexpr std::uint16_t kPidHeaderDictionary = 0x3b04;
constexpr std::uint16_t kPidContentMobs = 0x1901;
constexpr std::uint16_t kPidDataDefinitions = 0x2605;
constexpr std::uint16_t kPidDefinitionIdentification = 0x1b01;
constexpr std::uint16_t kPidDefinitionName = 0x1b02;
constexpr std::uint16_t kPidMobID = 0x4401;
constexpr std::uint16_t kPidMobName = 0x4402;
constexpr std::uint16_t kPidMobSlots = 0x4403;
constexpr std::uint16_t kPidSlotId = 0x4801;
constexpr std::uint16_t kPidSlotName = 0x4802;
constexpr std::uint16_t kPidSlotSegment = 0x4803;
constexpr std::uint16_t kPidPhysicalTrackNumber = 0x4804;
constexpr std::uint16_t kPidEditRate = 0x4b01;
constexpr std::uint16_t kPidOrigin = 0x4b02;
constexpr std::uint16_t kPidComponentDataDefinition = 0x0201;
constexpr std::uint16_t kPidComponentAttributes = 0x0205;
constexpr std::uint16_t kPidSequenceComponents = 0x1001;
constexpr std::uint16_t kPidPulldownInputSegment = 0x0d01;
}  // namespace builtin

// Stored forms of the entries of a "properties" stream.
enum class Form : std::uint16_t {
  Data = 0x82,
  StrongRef = 0x22,
  StrongVector = 0x32,
  StrongSet = 0x3a,
  WeakRef = 0x02,
  WeakVector = 0x12,
};

// An object storage: its class id, the entries of its "properties" stream
// in stored order, its other streams (index streams) and child storages.
struct MiniObject {
  struct Entry {
    std::uint16_t pid;
    Form form;
    Bytes value;
  };

  explicit MiniObject(const aafUID_t& cls) : classId(cls) {}

  aafUID_t classId;
  std::string name;  // of the storage, given when it becomes a child
  std::vector<Entry> entries;
  std::vector<std::pair<std::string, Bytes>> streams;
  std::vector<MiniObject> children;
  // Applied to the "properties" stream as written from the entries, to
  // damage its header or index.
  std::function<void(Bytes&)> damageProperties;

  MiniObject& data(std::uint16_t pid, Bytes value);
  // A strong reference to child, stored under name.
  MiniObject& strongRef(std::uint16_t pid, const std::string& name, MiniObject child);
  // A strong-reference vector stored under name: its index lists local
  // keys 0, 1, ... and element i is the storage "name{i}".
  MiniObject& strongVector(std::uint16_t pid, const std::string& name, std::vector<MiniObject> elements);
  // A strong-reference set of elements keyed by the property keyPid (16-
  // or 32-byte keys, all of one size), element i stored as "name{i}".
  MiniObject& strongSet(std::uint16_t pid, const std::string& name, std::uint16_t keyPid,
                        std::vector<std::pair<Bytes, MiniObject>> elements);
  // A collection entry whose index stream holds exactly these bytes; the
  // elements are added as children under the names given.
  MiniObject& collection(std::uint16_t pid, Form form, const std::string& name, Bytes index,
                         std::vector<MiniObject> elements = {});
};

// Encodings of stored values.
Bytes utf16z(const std::string& ascii);                    // UTF-16LE with a terminating zero
Bytes auidBytes(const aafUID_t& id);                       // as stored
// A weak reference, through the path of tag, to the set element whose
// property keyPid holds id: by default a class definition of the
// meta-dictionary, keyed by its Identification.
Bytes weakReferenceTo(const aafUID_t& id, std::uint16_t tag = 0, std::uint16_t keyPid = 0x0005);
Bytes le16(std::uint16_t value);
Bytes le32(std::uint32_t value);
Bytes concat(std::initializer_list<Bytes> parts);
// The index stream of a strong-reference vector stating `count` elements
// and listing the local keys (which may be fewer or more).
Bytes vectorIndex(std::uint32_t count, const std::vector<std::uint32_t>& localKeys);

// Definitions of a meta-dictionary.
MiniObject typeDefinition(eAAFTypeCategory_t category, const aafUID_t& id, const std::string& name);
MiniObject propertyDefinition(const aafUID_t& id, const std::string& name, const aafUID_t& type, std::uint16_t pid);
MiniObject classDefinition(const aafUID_t& id, const std::string& name, const aafUID_t& parent,
                           std::vector<MiniObject> properties);
// A MetaDictionary holding the definitions; each kept by its own Identification.
MiniObject metaDictionary(std::vector<MiniObject> classes, std::vector<MiniObject> types);

// The bytes of an AAF file (512-byte sectors) whose root holds the
// meta-dictionary and the header, with a "referenced properties" table of
// the meta-dictionary's two sets (tags 0 and 1) and then morePaths (tags 2,
// 3, ...), each a list of pids from the root without its terminating zero.
Bytes writeAafFile(MiniObject metaDictionary, MiniObject header,
                   const std::vector<std::vector<std::uint16_t>>& morePaths = {});

// The first directory entry with that name in such a file, for edits of
// its links; throws when there is none.
struct DirectoryEntryAt {
  std::uint32_t index;
  std::size_t offset;  // in the file
};
DirectoryEntryAt directoryEntry(const Bytes& file, const std::string& name);
using aafcfb::disk::kEntryChildOffset;  // of the child link in an entry

// Replaces the one occurrence of `from` in the file; throws unless there
// is exactly one.
void replaceOnce(Bytes& file, const Bytes& from, const Bytes& to);

}  // namespace robustness
