/*
 * Writes small AAF files from a MiniObject tree, turning each object into a libgsf compound-file
 * storage with a "properties" stream built from its entries, its index streams and its child
 * storages. The builder methods each append an entry, and those for references and collections
 * also name the children and add the index stream. The definition helpers compose these into a
 * meta-dictionary. writeAafFile wraps the dictionary and the header in a root, adds the
 * "referenced properties" table, serialises into memory and overwrites the header class id.
 * directoryEntry and replaceOnce then let a test edit the resulting bytes in place.
 */
#include "MiniAaf.h"

#include <gsf/gsf-outfile-msole.h>
#include <gsf/gsf-output-memory.h>

#include <algorithm>
#include <stdexcept>

#include "Auid.h"
#include "MetaModelPids.h"
#include "TypeCategories.h"

namespace robustness {

namespace {

constexpr aafUID_t kRootClass = aafmodel::auid("b3b398a5-1c90-11d4-8053-080036210804");
constexpr aafUID_t kMetaDictionaryClass = aafmodel::auid("0d010101-0225-0000-060e-2b3402060101");
constexpr aafUID_t kClassDefinitionClass = aafmodel::auid("0d010101-0201-0000-060e-2b3402060101");
constexpr aafUID_t kPropertyDefinitionClass = aafmodel::auid("0d010101-0202-0000-060e-2b3402060101");
// Written over the class id in the compound-file header after libgsf has finished; see
// writeAafFile.
constexpr std::uint8_t kSignature512[16] = {0x41, 0x41, 0x46, 0x42, 0x0d, 0x00, 0x4f, 0x4d,
                                            0x06, 0x0e, 0x2b, 0x34, 0x01, 0x01, 0x01, 0xff};

// Pids of the meta-model.

void append(Bytes& to, const Bytes& bytes) { to.insert(to.end(), bytes.begin(), bytes.end()); }

// The stream is a 2-byte marker, a 2-byte entry count, one 6-byte index entry per property (pid,
// form, value length) and then every value in the same order, so each value's offset follows only
// from the summed lengths. For two entries of 4 and 16 bytes the index ends at 16, and the values
// start at 16 and 20. Counts and lengths are cut to 16 bits.
Bytes propertiesStream(const MiniObject& object) {
  Bytes stream{0x4c, 0x20};
  append(stream, le16(static_cast<std::uint16_t>(object.entries.size())));
  for (const MiniObject::Entry& entry : object.entries) {
    append(stream, le16(entry.pid));
    append(stream, le16(static_cast<std::uint16_t>(entry.form)));
    append(stream, le16(static_cast<std::uint16_t>(entry.value.size())));
  }
  for (const MiniObject::Entry& entry : object.entries) append(stream, entry.value);
  // Runs last, on the complete stream, so damage can reach the count, the index or the values
  // alike.
  if (object.damageProperties) object.damageProperties(stream);
  return stream;
}

void writeStream(GsfOutfile* parent, const std::string& name, const Bytes& content) {
  GsfOutput* stream = gsf_outfile_new_child(parent, name.c_str(), FALSE);
  gsf_output_write(stream, content.size(), content.data());
  gsf_output_close(stream);
  g_object_unref(stream);
}

void setClassId(GsfOutfile* storage, const aafUID_t& id) {
  aafUInt8 bytes[16];
  aafmodel::auidToBytes(id, bytes);
  gsf_outfile_msole_set_class_id(GSF_OUTFILE_MSOLE(storage), bytes);
}

// Recurses once per child level, so the nesting depth of the tree becomes the depth of this call
// stack.
void writeObject(GsfOutfile* storage, const MiniObject& object) {
  setClassId(storage, object.classId);
  writeStream(storage, "properties", propertiesStream(object));
  for (const auto& [name, content] : object.streams) writeStream(storage, name, content);
  for (const MiniObject& child : object.children) {
    // A child added by strongRef, strongVector or strongSet has the name that method gave it; one
    // added through collection keeps whatever name the caller set.
    GsfOutput* childStorage = gsf_outfile_new_child(storage, child.name.c_str(), TRUE);
    writeObject(GSF_OUTFILE(childStorage), child);
    gsf_output_close(childStorage);
    g_object_unref(childStorage);
  }
}

// The AUID key of a definition: its Identification.
aafUID_t identificationOf(const MiniObject& definition) {
  // The first entry with the Identification pid wins; without one the definition cannot be keyed
  // and this throws.
  for (const MiniObject::Entry& entry : definition.entries) {
    if (entry.pid == aafmodel::kIdentification) return aafmodel::auidFromBytes(entry.value.data());
  }
  throw std::logic_error("definition without Identification");
}

// Keys each definition by its own Identification bytes, in input order, as strongSet expects.
std::vector<std::pair<Bytes, MiniObject>> keyedByIdentification(std::vector<MiniObject> definitions) {
  std::vector<std::pair<Bytes, MiniObject>> keyed;
  for (MiniObject& definition : definitions) {
    Bytes key = auidBytes(identificationOf(definition));
    keyed.emplace_back(std::move(key), std::move(definition));
  }
  return keyed;
}

constexpr std::size_t kSectorSize = 512;

// A sector chain or offset that leaves the file throws here instead of reading beyond the buffer.
std::uint32_t read32(const Bytes& file, std::size_t offset) {
  if (offset + 4 > file.size()) throw std::out_of_range("read past the end of the file");
  return aafcfb::disk::le32(file.data() + offset);
}

// Sector n starts after the 512-byte header sector, so sector 0 lies at offset 512 and sector 3 at
// 2048.
std::size_t sectorOffset(std::uint32_t sector) { return (std::size_t(sector) + 1) * kSectorSize; }

// The FAT entry of a sector, through the FAT sectors the header lists.
std::uint32_t nextSector(const Bytes& file, std::uint32_t sector) {
  // Each FAT sector holds 128 four-byte entries: for sector 300 the FAT sector is the third one
  // listed in the header (300 / 128 = 2), and the entry is number 44 within it (300 % 128).
  const std::uint32_t perSector = kSectorSize / 4;
  const std::uint32_t fatSector = read32(file, aafcfb::disk::kHeaderDifatOffset + 4 * (sector / perSector));
  return read32(file, sectorOffset(fatSector) + 4 * (sector % perSector));
}

// Matches by the stored name length in bytes, which counts the terminating zero ("Inner" gives
// 12), and by each UTF-16LE unit having the ASCII byte low and zero high.
bool entryNamed(const Bytes& file, std::size_t offset, const std::string& name) {
  if (file.at(offset + aafcfb::disk::kEntryNameLengthOffset) != 2 * (name.size() + 1)) return false;
  for (std::size_t i = 0; i < name.size(); ++i) {
    if (file.at(offset + 2 * i) != static_cast<std::uint8_t>(name[i]) || file.at(offset + 2 * i + 1) != 0) return false;
  }
  return true;
}

}  // namespace

// Least significant byte first: 0x3b03 gives 03 3b.
Bytes le16(std::uint16_t value) { return {static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8)}; }

// Two little-endian halves, low half first, so the four bytes run from low to high.
Bytes le32(std::uint32_t value) {
  return concat({le16(static_cast<std::uint16_t>(value)), le16(static_cast<std::uint16_t>(value >> 16))});
}

Bytes concat(std::initializer_list<Bytes> parts) {
  Bytes all;
  for (const Bytes& part : parts) append(all, part);
  return all;
}

// Each char is widened as an unsigned byte, and the result ends with two zero bytes: "ab" gives 6
// bytes.
Bytes utf16z(const std::string& ascii) {
  Bytes bytes;
  for (char c : ascii) append(bytes, le16(static_cast<std::uint8_t>(c)));
  append(bytes, le16(0));
  return bytes;
}

Bytes auidBytes(const aafUID_t& id) {
  Bytes bytes(16);
  aafmodel::auidToBytes(id, bytes.data());
  return bytes;
}

// A tag, the key pid, a one-byte key size of 16 and the 16-byte id, 21 bytes in all.
Bytes weakReferenceTo(const aafUID_t& id, std::uint16_t tag, std::uint16_t keyPid) {
  return concat({le16(tag), le16(keyPid), {16}, auidBytes(id)});
}

// A 12-byte head holds the stated count, the number of listed keys and a zero word, followed by
// one 4-byte key per entry. The count and the list are independent, so vectorIndex(2, {0, 0})
// states two elements and lists key 0 twice.
Bytes vectorIndex(std::uint32_t count, const std::vector<std::uint32_t>& localKeys) {
  Bytes index = concat({le32(count), le32(static_cast<std::uint32_t>(localKeys.size())), le32(0)});
  for (std::uint32_t key : localKeys) append(index, le32(key));
  return index;
}

MiniObject& MiniObject::data(std::uint16_t pid, Bytes value) {
  entries.push_back(Entry{pid, Form::Data, std::move(value)});
  return *this;
}

// The entry's value is the storage name, and that name replaces any name the child already had.
MiniObject& MiniObject::strongRef(std::uint16_t pid, const std::string& storageName, MiniObject child) {
  entries.push_back(Entry{pid, Form::StrongRef, utf16z(storageName)});
  child.name = storageName;
  children.push_back(std::move(child));
  return *this;
}

// Adds the index stream as "<name> index" and the elements as children without renaming them, so
// the caller chooses each element storage's name.
MiniObject& MiniObject::collection(std::uint16_t pid, Form form, const std::string& collectionName, Bytes index,
                                   std::vector<MiniObject> elements) {
  entries.push_back(Entry{pid, form, utf16z(collectionName)});
  streams.emplace_back(collectionName + " index", std::move(index));
  for (MiniObject& element : elements) children.push_back(std::move(element));
  return *this;
}

// Keys are the positions 0 to n-1: three elements give an index stating 3 and listing 0, 1 and 2,
// stored as "name{0}" to "name{2}".
MiniObject& MiniObject::strongVector(std::uint16_t pid, const std::string& collectionName,
                                     std::vector<MiniObject> elements) {
  std::vector<std::uint32_t> keys;
  for (std::uint32_t i = 0; i < elements.size(); ++i) {
    keys.push_back(i);
    elements[i].name = collectionName + "{" + std::to_string(i) + "}";
  }
  const auto count = static_cast<std::uint32_t>(keys.size());
  return collection(pid, Form::StrongVector, collectionName, vectorIndex(count, keys), std::move(elements));
}

MiniObject& MiniObject::strongSet(std::uint16_t pid, const std::string& collectionName, std::uint16_t keyPid,
                                  std::vector<std::pair<Bytes, MiniObject>> elements) {
  const auto count = static_cast<std::uint32_t>(elements.size());
  const auto keySize = static_cast<std::uint8_t>(elements.empty() ? 16 : elements.front().first.size());
  // The head holds the count twice, a zero word, the key pid and a one-byte key size taken from
  // the first key (16 when there are no elements). Each element then adds its local key i, a
  // 4-byte 1 and its key bytes.
  Bytes index = concat({le32(count), le32(count), le32(0), le16(keyPid), {keySize}});
  std::vector<MiniObject> storages;
  for (std::uint32_t i = 0; i < count; ++i) {
    append(index, concat({le32(i), le32(1), elements[i].first}));
    elements[i].second.name = collectionName + "{" + std::to_string(i) + "}";
    storages.push_back(std::move(elements[i].second));
  }
  return collection(pid, Form::StrongSet, collectionName, std::move(index), std::move(storages));
}

// Only Identification and Name are written here; callers add each category's own fields with data
// or entries.
MiniObject typeDefinition(eAAFTypeCategory_t category, const aafUID_t& id, const std::string& name) {
  MiniObject type(aafmodel::typeDefinitionClassOf(category));
  type.data(aafmodel::kIdentification, auidBytes(id)).data(aafmodel::kName, utf16z(name));
  return type;
}

// LocalIdentification is the 2-byte pid under which objects of the class store this property.
MiniObject propertyDefinition(const aafUID_t& id, const std::string& name, const aafUID_t& type, std::uint16_t pid) {
  MiniObject property(kPropertyDefinitionClass);
  property.data(aafmodel::kIdentification, auidBytes(id))
      .data(aafmodel::kName, utf16z(name))
      .data(aafmodel::kPropertyType, auidBytes(type))
      .data(aafmodel::kLocalIdentification, le16(pid));
  return property;
}

MiniObject classDefinition(const aafUID_t& id, const std::string& name, const aafUID_t& parent,
                           std::vector<MiniObject> properties) {
  MiniObject cls(kClassDefinitionClass);
  cls.data(aafmodel::kIdentification, auidBytes(id)).data(aafmodel::kName, utf16z(name));
  // A weak reference with the default tag 0, which writeAafFile's table resolves through the
  // meta-dictionary's class definitions.
  cls.entries.push_back(MiniObject::Entry{aafmodel::kParentClass, Form::WeakRef, weakReferenceTo(parent)});
  // With no properties, neither a Properties entry nor its index stream is written.
  if (!properties.empty()) {
    cls.strongSet(aafmodel::kProperties, "Properties-9", aafmodel::kIdentification,
                  keyedByIdentification(std::move(properties)));
  }
  return cls;
}

MiniObject metaDictionary(std::vector<MiniObject> classes, std::vector<MiniObject> types) {
  MiniObject dictionary(kMetaDictionaryClass);
  // Empty lists leave their set out, so metaDictionary({}, {}) has no entries at all.
  if (!classes.empty()) {
    dictionary.strongSet(aafmodel::kClassDefinitions, "ClassDefinitions-3", aafmodel::kIdentification,
                         keyedByIdentification(std::move(classes)));
  }
  if (!types.empty()) {
    dictionary.strongSet(aafmodel::kTypeDefinitions, "TypeDefinitions-4", aafmodel::kIdentification,
                         keyedByIdentification(std::move(types)));
  }
  return dictionary;
}

Bytes writeAafFile(MiniObject dictionary, MiniObject header, const std::vector<std::vector<std::uint16_t>>& morePaths) {
  MiniObject root(kRootClass);
  // Pids 0x0001 and 0x0002 hold the meta-dictionary and the header; the default paths below start
  // from 0x0001.
  root.strongRef(0x0001, "MetaDictionary-1", std::move(dictionary)).strongRef(0x0002, "Header-2", std::move(header));
  // The class and the type definitions of the meta-dictionary come first,
  // so that weak references to definitions keep tags 0 and 1.
  std::vector<std::vector<std::uint16_t>> paths = {{0x0001, aafmodel::kClassDefinitions},
                                                   {0x0001, aafmodel::kTypeDefinitions}};
  // Extra paths take tags 2, 3, ... in the order given.
  paths.insert(paths.end(), morePaths.begin(), morePaths.end());
  Bytes pids;
  // Counts every pid plus each path's terminator, so the two default paths give 6.
  std::uint32_t entries = 0;
  for (const std::vector<std::uint16_t>& path : paths) {
    for (std::uint16_t pid : path) append(pids, le16(pid));
    append(pids, le16(0));
    entries += static_cast<std::uint32_t>(path.size() + 1);
  }
  // The table is a marker byte, the path count in 2 bytes, that total in 4 bytes and then the
  // zero-terminated paths.
  root.streams.emplace_back("referenced properties",
                            concat({{0x4c}, le16(static_cast<std::uint16_t>(paths.size())), le32(entries), pids}));

  GsfOutput* sink = gsf_output_memory_new();
  // Sets 512-byte big sectors and 64-byte small blocks; the 512 matches kSectorSize, which
  // directoryEntry and nextSector use.
  GsfOutfile* file = gsf_outfile_msole_new_full(sink, 512, 64);
  writeObject(file, root);
  gsf_output_close(GSF_OUTPUT(file));
  g_object_unref(file);
  // The bytes belong to the memory sink, so they are copied out before the sink is released.
  const std::uint8_t* data = gsf_output_memory_get_bytes(GSF_OUTPUT_MEMORY(sink));
  Bytes bytes(data, data + gsf_output_size(sink));
  g_object_unref(sink);
  std::copy(std::begin(kSignature512), std::end(kSignature512), bytes.begin() + aafcfb::disk::kHeaderClsidOffset);
  return bytes;
}

DirectoryEntryAt directoryEntry(const Bytes& file, const std::string& name) {
  using namespace aafcfb::disk;
  std::uint32_t index = 0;
  // The index counts entries across the whole chain, giving each entry's number in the directory,
  // the value that a child link stores.
  for (std::uint32_t sector = read32(file, kFirstDirectorySectorOffset); sector != kEndOfChain;
       sector = nextSector(file, sector)) {
    for (std::size_t slot = 0; slot < kSectorSize / kDirectoryEntrySize; ++slot, ++index) {
      const std::size_t offset = sectorOffset(sector) + kDirectoryEntrySize * slot;
      if (entryNamed(file, offset, name)) return DirectoryEntryAt{index, offset};
    }
  }
  throw std::runtime_error("no directory entry " + name);
}

void replaceOnce(Bytes& file, const Bytes& from, const Bytes& to) {
  const auto found = std::search(file.begin(), file.end(), from.begin(), from.end());
  // The second search starts one byte past the first match, so overlapping occurrences also count
  // as two.
  if (found == file.end() || std::search(found + 1, file.end(), from.begin(), from.end()) != file.end()) {
    throw std::runtime_error("the bytes to replace do not occur exactly once");
  }
  // Keeping the size unchanged leaves every other offset in the file where it was.
  if (from.size() != to.size()) throw std::logic_error("a replacement must keep the size");
  std::copy(to.begin(), to.end(), found);
}

}  // namespace robustness
