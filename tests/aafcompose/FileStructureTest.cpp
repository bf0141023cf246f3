// Files the writer makes, read back through libgsf: the compound-file frame,
// the storages, properties and index streams of every object, and a
// meta-dictionary that describes every object of the file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <set>

#include "Compose.h"
#include "CompoundFileReadBack.h"
#include "CompoundFileWriter.h"
#include "Generator.h"
#include "TestFiles.h"

namespace {

using aafwriter::composeFile;
using aafwriter::ComposeOptions;
using aafwriter::parseJson;

// Stored form codes as they appear in a properties index; checkProperty dispatches on them.
constexpr std::uint16_t kStrongReference = 0x22, kStrongVector = 0x32, kStrongSet = 0x3a, kWeakReference = 0x02,
                        kWeakVector = 0x12, kWeakSet = 0x1a, kData = 0x82;

// Copies the listed bytes into a ClassId; fewer than 16 leave the rest zero.
ClassId classIdOf(std::initializer_list<int> bytes) {
  ClassId id{};
  std::copy(bytes.begin(), bytes.end(), id.begin());
  return id;
}

ByteString slice(const ByteString& b, std::size_t from, std::size_t size) {
  // Throws instead of reading past the end, so a short value fails the test rather than
  // overrunning.
  if (from + size > b.size()) throw std::runtime_error("slice past the end");
  return ByteString(b.begin() + from, b.begin() + from + size);
}

// Checks every storage below `root` and collects what the meta-dictionary
// checks need. Failures are reported through gtest with the storage path.
class StorageWalk {
 public:
  explicit StorageWalk(const StoredEntry& root) {
    const StoredEntry* table = root.child("referenced properties");
    // The 16-bit count at byte 1 is the number of listed paths; weak tags must be below it.
    // Without the table it stays 0, so any weak reference fails.
    if (table) pathCount_ = u16At(table->bytes, 1);
  }

  // Recurses through strong references and collection elements, so each storage is appended to
  // objects_ after the storages below it.
  void check(const StoredEntry& storage, const std::string& path) {
    SCOPED_TRACE(path);
    ASSERT_TRUE(storage.isStorage);
    const StoredEntry* stream = storage.child("properties");
    ASSERT_NE(stream, nullptr) << "no properties stream";
    std::vector<StoredProperty> properties;
    ASSERT_NO_THROW(properties = parseProperties(stream->bytes));
    // The two property streams are always accounted; any other child must be claimed by a
    // property, or it is reported as an orphan.
    std::set<std::string> accounted = {"properties", "referenced properties"};
    std::set<std::uint16_t> pids;
    for (const StoredProperty& p : properties) {
      EXPECT_TRUE(pids.insert(p.pid).second) << "pid " << p.pid << " twice";
      EXPECT_NE(p.pid, 0x0101) << "ObjClass is never stored";
      checkProperty(storage, path, p, accounted);
    }
    for (const auto& [name, child] : storage.children) EXPECT_TRUE(accounted.count(name)) << "orphan " << name;
    objects_.push_back({&storage, path, std::move(properties)});
  }

  struct Object {
    const StoredEntry* storage;
    std::string path;
    std::vector<StoredProperty> properties;
  };
  const std::vector<Object>& objects() const { return objects_; }

 private:
  void checkProperty(const StoredEntry& storage, const std::string& path, const StoredProperty& p,
                     std::set<std::string>& accounted) {
    switch (p.form) {
      case kData:
        return;
      case kWeakReference:
        ASSERT_GE(p.value.size(), 5u);
        EXPECT_LT(u16At(p.value, 0), pathCount_) << "weak reference tag";
        // A weak reference value holds its tag at byte 0 and its key size at byte 4, then the key;
        // e.g. a 16-byte key gives 21 bytes.
        EXPECT_EQ(p.value.size(), 5u + p.value[4]);
        return;
      case kStrongReference: {
        // The value is the name of the child storage that holds the referenced object.
        const std::string name = storedName(p.value);
        const StoredEntry* child = storage.child(name);
        ASSERT_NE(child, nullptr) << "missing " << name;
        accounted.insert(name);
        check(*child, path + "/" + name);
        return;
      }
      case kStrongVector:
      case kStrongSet:
      case kWeakVector:
      case kWeakSet:
        checkCollection(storage, path, p, accounted);
        return;
      default:
        ADD_FAILURE() << "stored form " << p.form;
    }
  }

  void checkCollection(const StoredEntry& storage, const std::string& path, const StoredProperty& p,
                       std::set<std::string>& accounted) {
    const std::string base = storedName(p.value);
    EXPECT_LE(base.size(), 21u);
    const StoredEntry* index = storage.child(base + " index");
    ASSERT_NE(index, nullptr) << "missing " << base << " index";
    accounted.insert(base + " index");
    const ByteString& b = index->bytes;
    const std::uint32_t count = u32At(b, 0);
    // A weak collection index holds the count at 0, the tag at 4 and the key size at 8, then count
    // keys of that size.
    if (p.form == kWeakVector || p.form == kWeakSet) {
      EXPECT_LT(u16At(b, 4), pathCount_);
      EXPECT_EQ(b.size(), 9u + count * b[8]);
      return;
    }
    // A strong index holds the count, the next free key (never below the count) and an all-ones
    // word; a set adds the key pid and key size, making a 15-byte head instead of 12.
    EXPECT_GE(u32At(b, 4), count) << "next free key";
    EXPECT_EQ(u32At(b, 8), 0xffffffffu);
    const bool isSet = p.form == kStrongSet;
    const std::uint16_t keyPid = isSet ? u16At(b, 12) : 0;
    const std::size_t keySize = isSet ? b[14] : 0;
    // Each entry is a local key, and for a set also a reference count and the key; e.g. the
    // 32-byte MobID keys below give 40-byte entries.
    const std::size_t entrySize = isSet ? 8 + keySize : 4;
    const std::size_t head = isSet ? 15 : 12;
    ASSERT_EQ(b.size(), head + count * entrySize);
    ByteString previousKey;
    std::set<std::uint32_t> localKeys;
    for (std::uint32_t i = 0; i < count; ++i) {
      const std::size_t at = head + i * entrySize;
      const std::uint32_t localKey = u32At(b, at);
      EXPECT_TRUE(localKeys.insert(localKey).second);
      char hex[16];
      std::snprintf(hex, sizeof hex, "%x", localKey);
      // Element storages are named base{hex local key}; e.g. key 26 gives base{1a}.
      const std::string name = base + "{" + hex + "}";
      const StoredEntry* element = storage.child(name);
      ASSERT_NE(element, nullptr) << "missing " << name;
      accounted.insert(name);
      if (isSet) {
        EXPECT_EQ(u32At(b, at + 4), 1u) << "reference count";
        const ByteString key = slice(b, at + 8, keySize);
        // Keys compare bytewise, so the index must rise strictly in byte order; the empty
        // previousKey lets the first through.
        EXPECT_LT(previousKey, key) << "set index not in ascending key order at " << i;
        previousKey = key;
        bool keyFound = false;
        // The key in the index must equal the element's own stored key property.
        for (const StoredProperty& q : parseProperties(element->child("properties")->bytes))
          if (q.pid == keyPid) keyFound = q.value == key;
        EXPECT_TRUE(keyFound) << name << ": key differs from its property " << keyPid;
      } else {
        // In a vector, local keys match positions: 0, 1, 2 and so on.
        EXPECT_EQ(localKey, i);
      }
      check(*element, path + "/" + name);
    }
  }

  // Number of paths in the referenced-properties table, the limit for weak tags.
  std::uint16_t pathCount_ = 0;
  std::vector<Object> objects_;
};

// The definitions the file's meta-dictionary holds.
struct StoredDefinitions {
  struct Property {
    ByteString type;
    std::string name;
    bool optional = false;
  };
  struct Class {
    ByteString parent;
    // Property definitions of the class, keyed by their pid.
    std::map<std::uint16_t, Property> properties;
  };
  std::map<ByteString, Class> classes;
  std::set<ByteString> types;
  // Each reference with what made it, checked once all definitions are read.
  std::vector<std::pair<std::string, ByteString>> classReferences;  // (what, class key)
  std::vector<std::pair<std::string, ByteString>> typeReferences;   // (what, type key)
};

std::string stringValue(const ByteString& value) { return storedName(value); }

StoredDefinitions readDefinitions(const StorageWalk& walk) {
  StoredDefinitions defs;
  // Class ids of class-definition and property-definition storages, compared with each object's
  // storage class id.
  const ClassId classDefinition =
      classIdOf({0x01, 0x01, 0x01, 0x0d, 0x01, 0x02, 0, 0, 0x06, 0x0e, 0x2b, 0x34, 0x02, 0x06, 0x01, 0x01});
  const ClassId propertyDefinition =
      classIdOf({0x01, 0x01, 0x01, 0x0d, 0x02, 0x02, 0, 0, 0x06, 0x0e, 0x2b, 0x34, 0x02, 0x06, 0x01, 0x01});
  std::map<const StoredEntry*, ByteString> classOfPropertyStorage;
  for (const auto& object : walk.objects()) {
    // Only objects under the meta-dictionary are read; rfind at position 0 tests the prefix.
    if (object.path.rfind("/MetaDictionary-1/", 0) != 0) continue;
    std::map<std::uint16_t, const StoredProperty*> byPid;
    for (const StoredProperty& p : object.properties) byPid[p.pid] = &p;
    // The value of pid 0x0005 is the key under which the definition is filed; without it the key
    // is empty.
    const ByteString id = byPid.count(0x0005) ? byPid[0x0005]->value : ByteString();
    if (object.storage->classId == classDefinition) {
      StoredDefinitions::Class& cls = defs.classes[id];
      // The parent is a weak reference whose 16-byte key starts at byte 5 of its value.
      cls.parent = slice(byPid.at(0x0008)->value, 5, 16);
      for (const auto& [name, child] : object.storage->children) {
        if (!child->isStorage) continue;
        std::map<std::uint16_t, ByteString> values;
        // Each child storage of a class definition is one property definition, read from pids
        // 0x000b (type key), 0x0006 (name), 0x000c (optional flag) and 0x000d (pid).
        for (const StoredProperty& q : parseProperties(child->child("properties")->bytes)) values[q.pid] = q.value;
        StoredDefinitions::Property prop{values.at(0x000b), stringValue(values.at(0x0006)), values.at(0x000c)[0] == 1};
        cls.properties[u16At(values.at(0x000d), 0)] = prop;
        defs.typeReferences.push_back({"type of property " + prop.name, prop.type});
      }
    } else if (object.storage->classId != propertyDefinition && object.path != "/MetaDictionary-1") {
      defs.types.insert(id);
      for (const StoredProperty& p : object.properties) {
        if (p.form == kWeakReference && (p.pid == 0x0011 || p.pid == 0x0012))
          defs.classReferences.push_back({object.path, slice(p.value, 5, 16)});
        else if (p.form == kWeakReference)
          defs.typeReferences.push_back({object.path, slice(p.value, 5, 16)});
        else if (p.form == kWeakVector) {
          const ByteString& index = object.storage->child(storedName(p.value) + " index")->bytes;
          // Weak vector keys are 16 bytes each after the 9-byte head.
          for (std::uint32_t i = 0; i < u32At(index, 0); ++i)
            defs.typeReferences.push_back({object.path, slice(index, 9 + 16 * i, 16)});
        }
      }
    }
  }
  return defs;
}

// Every pid present in an object is defined for its class or an ancestor.
bool definesPid(const StoredDefinitions& defs, ByteString cls, std::uint16_t pid) {
  // Walks up at most 32 levels; a class that is its own parent ends the walk without the pid.
  for (int depth = 0; depth < 32; ++depth) {
    auto it = defs.classes.find(cls);
    if (it == defs.classes.end()) return false;
    if (it->second.properties.count(pid)) return true;
    if (it->second.parent == cls) return false;
    cls = it->second.parent;
  }
  return false;
}

void checkFile(const std::string& path, unsigned sectorSize) {
  // The header class id expected depends on the sector size.
  const ClassId signature =
      sectorSize == 512
          ? classIdOf({0x41, 0x41, 0x46, 0x42, 0x0d, 0x00, 0x4f, 0x4d, 0x06, 0x0e, 0x2b, 0x34, 0x01, 0x01, 0x01, 0xff})
          : classIdOf({0x01, 0x02, 0x01, 0x0d, 0x00, 0x02, 0x00, 0x00, 0x06, 0x0e, 0x2b, 0x34, 0x03, 0x02, 0x01, 0x01});
  EXPECT_EQ(headerClassId(path), signature);
  // An empty text means no chain problem was found.
  EXPECT_EQ(sectorChainProblem(path), "");
  std::unique_ptr<StoredEntry> root;
  ASSERT_NO_THROW(root = readCompoundFile(path));
  EXPECT_EQ(root->classId, classIdOf({0xa5, 0x98, 0xb3, 0xb3, 0x90, 0x1c, 0xd4, 0x11, 0x80, 0x53, 0x08, 0x00, 0x36,
                                      0x21, 0x08, 0x04}));
  std::set<std::string> names;
  for (const auto& entry : root->children) names.insert(entry.first);
  // The root must hold exactly these four children.
  EXPECT_EQ(names, (std::set<std::string>{"properties", "referenced properties", "MetaDictionary-1", "Header-2"}));

  // The paths every file lists: class and type definitions, data definitions.
  const ByteString& table = root->child("referenced properties")->bytes;
  const ByteString expectedStart = {0x4c, 3, 0, 10, 0, 0, 0, 1, 0,    3, 0,    0, 0, 1,
                                    0,    4, 0, 0,  0, 2, 0, 4, 0x3b, 5, 0x26, 0, 0};
  // The table must equal these bytes exactly, so any change to the listed paths changes this test.
  EXPECT_EQ(table, expectedStart);

  StorageWalk walk(*root);
  walk.check(*root, "");
  const StoredDefinitions defs = readDefinitions(walk);
  // A root class passes only if its parent key names a defined class, such as itself.
  for (const auto& [id, cls] : defs.classes) EXPECT_TRUE(defs.classes.count(cls.parent)) << "parent of a class";
  for (const auto& [what, key] : defs.classReferences) EXPECT_TRUE(defs.classes.count(key)) << what;
  for (const auto& [what, key] : defs.typeReferences) EXPECT_TRUE(defs.types.count(key)) << what;
  for (const auto& object : walk.objects()) {
    if (object.path.empty()) continue;  // the root object's class is never stored
    ByteString cls(object.storage->classId.begin(), object.storage->classId.end());
    ASSERT_TRUE(defs.classes.count(cls)) << object.path << ": class not in the meta-dictionary";
    for (const StoredProperty& p : object.properties)
      EXPECT_TRUE(definesPid(defs, cls, p.pid)) << object.path << ": pid " << p.pid << " not defined";
  }
  // Extension properties, with pids handed out from 0xffff downward.
  std::set<std::string> extensions;
  // Pids from 0x8000 up are extension properties; each must be optional, and the set of their
  // names is fixed.
  for (const auto& [id, cls] : defs.classes)
    for (const auto& [pid, prop] : cls.properties)
      if (pid >= 0x8000) {
        extensions.insert(prop.name);
        EXPECT_TRUE(prop.optional) << prop.name;
      }
  EXPECT_EQ(extensions, (std::set<std::string>{"AppCode", "MobAttributeList", "ComponentAttributeList",
                                               "CommentMarkerAttributeList", "TimelineMobAttributeList",
                                               "TaggedValueAttributeList"}));
}

class FileStructure : public ::testing::TestWithParam<unsigned> {};

TEST_P(FileStructure, EveryObjectIsStoredAndDescribed) {
  TempFile file("coverage.aaf");
  ComposeOptions options;
  // Runs once per sector size given by the instantiation below.
  options.sectorSize = GetParam();
  composeFile(description("coverage.json"), file.path(), options);
  checkFile(file.path(), GetParam());
}

TEST_P(FileStructure, LargeGeneratedFileIsComplete) {
  // Large enough that libgsf needs several FAT sectors, which it lists
  // wrongly without the writer's help, and several large index streams
  // (Mobs, Components), whose sectors it chains in the order the streams
  // were created.
  TempFile file("generated.aaf");
  ComposeOptions options;
  options.sectorSize = GetParam();
  aafwriter::GenerateSettings settings;
  // Two tracks of 700 clips each with 20 markers, enough for several FAT sectors and large index
  // streams.
  settings.tracks = 2;
  settings.clips = 700;
  settings.markers = 20;
  composeFile(aafwriter::generateDescription(settings), file.path(), options);
  checkFile(file.path(), GetParam());
}

INSTANTIATE_TEST_SUITE_P(SectorSizes, FileStructure, ::testing::Values(512u, 4096u));

TEST(FileStructure, SetIndexesAreSortedWhateverTheOrderGiven) {
  TempFile file("unordered.aaf");
  // MobIDs 300, 2 and 256 given in that order get local keys 0, 1 and 2.
  composeFile(parseJson(R"({"Mobs": [{"class": "MasterMob", "MobID": 300}, {"class": "MasterMob", "MobID": 2},
                                      {"class": "MasterMob", "MobID": 256}]})"),
              file.path());
  checkFile(file.path(), 4096);
  const auto root = readCompoundFile(file.path());
  const StoredEntry* content = root->child("Header-2")->child("Content-3b03");
  const ByteString& index = content->child("Mobs-1901 index")->bytes;
  // Local keys follow the order given; the index lists them by MobID.
  ASSERT_EQ(u32At(index, 0), 3u);
  // Entries are 40 bytes from byte 15, so local keys read in MobID order: 1 for MobID 2, 2 for
  // MobID 256, 0 for MobID 300.
  EXPECT_EQ(u32At(index, 15), 1u);
  EXPECT_EQ(u32At(index, 15 + 40), 2u);
  EXPECT_EQ(u32At(index, 15 + 80), 0u);
}

TEST(FileStructure, SameDescriptionGivesTheSameBytes) {
  TempFile a("same_a.aaf"), b("same_b.aaf");
  // Two composes of one description must give identical bytes.
  composeFile(description("coverage.json"), a.path());
  composeFile(description("coverage.json"), b.path());
  std::ifstream fa(a.path(), std::ios::binary), fb(b.path(), std::ios::binary);
  const std::string ta((std::istreambuf_iterator<char>(fa)), {}), tb((std::istreambuf_iterator<char>(fb)), {});
  EXPECT_EQ(ta, tb);
}

}  // namespace

namespace aafwriter {
namespace {

// A property holding `count` empty objects: its index stream is larger
// than libgsf's small-stream limit (4,096 bytes) once count passes 1,021.
OutProperty vectorOf(const char16_t* name, aafUInt16 pid, std::size_t count) {
  OutProperty property;
  property.pid = pid;
  property.name = name;
  property.form = StoredForm::StrongReferenceVector;
  // Each element is an empty object; 1,100 and 1,500 elements give index streams of 4,412 and
  // 6,012 bytes, both over 4,096.
  for (std::size_t i = 0; i < count; ++i) property.objects.push_back(std::make_unique<OutObject>());
  return property;
}

// libgsf places the sectors of large streams in the order the streams were
// created. Here the root's large index stream is created after the storage
// of the long-named child (names are created longest first) but that child
// holds a large index stream of its own: written in creation order, the
// two chains would be swapped.
TEST(FileStructure, LargeStreamsKeepTheirSectorChains) {
  OutObject root;
  root.properties.push_back(vectorOf(u"V", 1, 1100));
  auto child = std::make_unique<OutObject>();
  child->properties.push_back(vectorOf(u"W", 3, 1500));
  OutProperty holder;
  holder.pid = 2;
  holder.name = u"LongerNameForTheChild";
  holder.form = StoredForm::StrongReference;
  holder.objects.push_back(std::move(child));
  root.properties.push_back(std::move(holder));

  for (unsigned sectorSize : {512u, 4096u}) {
    TempFile file("chains.aaf");
    // Written straight through writeCompoundFile at both sector sizes, so the chains are checked
    // without composeFile.
    writeCompoundFile(root, Bytes{0x4c, 0, 0, 0, 0, 0, 0}, file.path(), sectorSize);
    EXPECT_EQ(sectorChainProblem(file.path()), "") << sectorSize;
    // Each index reads back whole: its count, then local keys 0, 1, ...
    const auto stored = readCompoundFile(file.path());
    const ByteString& v = stored->child("V-1 index")->bytes;
    const ByteString& w = stored->child("LongerNameForTheChild-2")->child("W-3 index")->bytes;
    // A 12-byte head plus 4 bytes per local key.
    ASSERT_EQ(v.size(), 12u + 4 * 1100);
    ASSERT_EQ(w.size(), 12u + 4 * 1500);
    EXPECT_EQ(u32At(v, 0), 1100u);
    EXPECT_EQ(u32At(w, 0), 1500u);
    // The last entry, read from the stream's final sector, holds the last local key: 1099 or 1499.
    EXPECT_EQ(u32At(v, v.size() - 4), 1099u);
    EXPECT_EQ(u32At(w, w.size() - 4), 1499u);
  }
}

}  // namespace
}  // namespace aafwriter
