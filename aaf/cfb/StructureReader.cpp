#include "StructureReader.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "DiskLayout.h"

namespace aafcfb {
namespace {

using namespace disk;

// The sectors (or mini sectors) already taken by a chain. A sector belongs to
// at most one chain, so a second claim is either a loop or two chains
// sharing a sector; both are damage. Claiming also bounds every chain walk
// by the number of sectors, which keeps the check linear.
class SectorClaims {
 public:
  explicit SectorClaims(std::uint64_t count) : claimed_(count, false) {}
  bool claim(std::uint32_t sector) {
    if (sector >= claimed_.size() || claimed_[sector]) return false;
    claimed_[sector] = true;
    return true;
  }

 private:
  std::vector<bool> claimed_;
};

// Follows a chain through `table` from `start` to the end-of-chain marker,
// claiming each link and calling visit(link, position in the chain). Fails on
// a marker other than end-of-chain, a link out of range or already claimed,
// or when visit fails. `claims` never covers more links than `table` has.
template <typename Visit>
bool followChain(const std::vector<std::uint32_t>& table, SectorClaims& claims, std::uint32_t start,
                 std::uint64_t& length, Visit visit) {
  length = 0;
  for (std::uint32_t link = start; link != kEndOfChain; link = table[link]) {
    if (!claims.claim(link) || !visit(link, length)) return false;
    ++length;
  }
  return true;
}

std::uint64_t unitsFor(std::uint64_t bytes, std::uint64_t unit) { return bytes / unit + (bytes % unit != 0); }

// How deep storages may nest below the root. Each object of an AAF file is a
// storage inside the storage of the object that holds it, so this bounds
// the depth of the object tree and of every recursive walk over it (a
// chain of a few thousand levels overflows the stack of such a walk). Real
// files nest about a dozen levels.
constexpr std::uint32_t kMaxStorageDepth = 256;

struct DirectoryEntry {
  std::uint8_t type;
  std::uint16_t nameBytes;
  std::uint32_t left;
  std::uint32_t right;
  std::uint32_t child;
  std::uint32_t start;
  std::uint64_t size;
  const std::uint8_t* bytes;  // the whole entry, for its name and class id
};

class StructureReader {
 public:
  StructureReader(const PositionedFile& file, std::uint64_t fileSize, SectorLayout& layout, Directory& directory)
      : file_(file), fileSize_(fileSize), layout_(layout), directory_(directory) {}

  bool run() { return readHeader() && readFat() && readMiniFat() && readDirectoryChain() && walkDirectoryTree(); }

 private:
  std::uint32_t sectorSize() const { return layout_.sectorSize; }
  std::uint32_t entriesPerSector() const { return sectorSize() / 4; }

  // Reads whole sectors into `out`, one read for each run of sectors that
  // follow each other in the file; false when the file cuts one short.
  bool readSectors(const std::vector<std::uint32_t>& sectors, std::vector<std::uint8_t>& out) {
    out.resize(sectors.size() * std::size_t(sectorSize()));
    for (std::size_t first = 0; first < sectors.size();) {
      std::size_t last = first + 1;
      while (last < sectors.size() && sectors[last] == sectors[last - 1] + 1) ++last;
      if (!file_.read(layout_.sectorOffset(sectors[first]), (last - first) * sectorSize(),
                      out.data() + first * sectorSize())) {
        return false;
      }
      first = last;
    }
    return true;
  }

  // The 32-bit entries of whole sectors, appended to `table`.
  bool appendSectorEntries(const std::vector<std::uint32_t>& sectors, std::vector<std::uint32_t>& table) {
    std::vector<std::uint8_t> bytes;
    if (!readSectors(sectors, bytes)) return false;
    table.reserve(table.size() + bytes.size() / 4);
    for (std::size_t i = 0; i < bytes.size(); i += 4) table.push_back(le32(bytes.data() + i));
    return true;
  }

  bool readHeader() {
    std::uint8_t h[kHeaderSize];
    if (!file_.read(0, kHeaderSize, h) || std::memcmp(h, kMagic, sizeof kMagic) != 0) return false;
    const std::uint16_t major = le16(h + kMajorVersionOffset);
    const std::uint16_t sectorShift = le16(h + kSectorShiftOffset);
    if ((major != 3 && major != 4) || (sectorShift != 9 && sectorShift != 12)) return false;
    if (le16(h + kByteOrderOffset) != kByteOrderMark || le16(h + kMiniSectorShiftOffset) != kMiniSectorShift ||
        le32(h + kMiniStreamCutoffOffset) != kMiniStreamCutoff) {
      return false;
    }
    layout_.sectorSize = 1u << sectorShift;
    // Sectors that start inside the file; the header takes the first slot.
    const std::uint64_t fileSectors = fileSize_ > sectorSize() ? unitsFor(fileSize_ - sectorSize(), sectorSize()) : 0;
    fatSectorCount_ = le32(h + kFatSectorCountOffset);
    // Each FAT sector is a sector of the file: this also bounds the FAT, and
    // so the memory taken, by the size of the file.
    if (fatSectorCount_ > fileSectors) return false;
    // Every sector followed must lie in the file and have a FAT entry.
    claims_ = SectorClaims(std::min(fileSectors, std::uint64_t(fatSectorCount_) * entriesPerSector()));
    firstDirectorySector_ = le32(h + kFirstDirectorySectorOffset);
    firstMiniFatSector_ = le32(h + kFirstMiniFatSectorOffset);
    miniFatSectorCount_ = le32(h + kMiniFatSectorCountOffset);
    firstDifatSector_ = le32(h + kFirstDifatSectorOffset);
    const std::size_t inHeader = std::min<std::size_t>(fatSectorCount_, kHeaderDifatEntries);
    for (std::size_t i = 0; i < inHeader; ++i) fatSectors_.push_back(le32(h + kHeaderDifatOffset + 4 * i));
    return true;
  }

  // The FAT sectors beyond the header's 109 are listed in the DIFAT chain,
  // whose sectors end with the number of the next one.
  bool readDifatChain() {
    const std::uint32_t perSector = entriesPerSector() - 1;
    std::vector<std::uint8_t> s(sectorSize());
    std::uint32_t difatSector = firstDifatSector_;
    while (fatSectors_.size() < fatSectorCount_) {
      if (!claims_.claim(difatSector) || !file_.read(layout_.sectorOffset(difatSector), s.size(), s.data())) {
        return false;
      }
      for (std::uint32_t i = 0; i < perSector && fatSectors_.size() < fatSectorCount_; ++i) {
        fatSectors_.push_back(le32(s.data() + 4 * i));
      }
      difatSector = le32(s.data() + 4 * perSector);
    }
    return true;
  }

  bool readFat() {
    if (!readDifatChain()) return false;
    for (std::uint32_t fatSector : fatSectors_) {
      if (!claims_.claim(fatSector)) return false;
    }
    return appendSectorEntries(fatSectors_, layout_.fat);
  }

  // A file without small streams may have no mini-FAT, its first sector
  // given as either marker.
  bool readMiniFat() {
    const bool noMiniFat = firstMiniFatSector_ == kEndOfChain || firstMiniFatSector_ == kFreeSector;
    if (miniFatSectorCount_ == 0 && noMiniFat) return true;
    std::vector<std::uint32_t> sectors;
    std::uint64_t length = 0;
    return followChain(layout_.fat, claims_, firstMiniFatSector_, length,
                       [&](std::uint32_t s, std::uint64_t) {
                         sectors.push_back(s);
                         return true;
                       }) &&
           length >= miniFatSectorCount_ && appendSectorEntries(sectors, layout_.miniFat);
  }

  bool readDirectoryChain() {
    std::vector<std::uint32_t> sectors;
    std::uint64_t length = 0;
    return followChain(layout_.fat, claims_, firstDirectorySector_, length,
                       [&](std::uint32_t s, std::uint64_t) {
                         sectors.push_back(s);
                         return true;
                       }) &&
           length > 0 && readSectors(sectors, directoryBytes_);
  }

  std::uint64_t entryCount() const { return directoryBytes_.size() / kDirectoryEntrySize; }

  DirectoryEntry entry(std::uint32_t index) const {
    const std::uint8_t* e = directoryBytes_.data() + std::size_t(index) * kDirectoryEntrySize;
    const std::uint64_t size = le64(e + kEntrySizeOffset);
    return DirectoryEntry{e[kEntryTypeOffset], le16(e + kEntryNameLengthOffset), le32(e + kEntryLeftOffset),
                          le32(e + kEntryRightOffset), le32(e + kEntryChildOffset), le32(e + kEntryStartSectorOffset),
                          // Files of 512-byte sectors hold a 32-bit size; the high half may be garbage.
                          sectorSize() == 512 ? size & 0xFFFFFFFFu : size, e};
  }

  // A chain of units (sectors or mini sectors) of `unitBytes` each through
  // `table` that must hold `size` bytes: enough units, each of those in use
  // (starting at unitOffset(unit)) whole before `dataEnd`. visit(unit) sees
  // each unit in use.
  template <typename UnitOffset, typename Visit>
  bool checkDataChain(const std::vector<std::uint32_t>& table, SectorClaims& claims, std::uint32_t start,
                      std::uint64_t size, std::uint64_t unitBytes, std::uint64_t dataEnd, UnitOffset unitOffset,
                      Visit visit) {
    const std::uint64_t needed = unitsFor(size, unitBytes);
    std::uint64_t length = 0;
    const bool followed = followChain(table, claims, start, length, [&](std::uint32_t unit, std::uint64_t position) {
      if (position >= needed) return true;
      visit(unit);
      return unitOffset(unit) + unitBytes <= dataEnd;
    });
    return followed && length >= needed;
  }

  bool checkSectorChain(std::uint32_t start, std::uint64_t size) {
    return checkDataChain(
        layout_.fat, claims_, start, size, sectorSize(), fileSize_,
        [&](std::uint32_t s) { return layout_.sectorOffset(s); }, [](std::uint32_t) {});
  }

  bool readMiniStream(const DirectoryEntry& root) {
    miniClaims_ = SectorClaims(std::min<std::uint64_t>(unitsFor(root.size, kMiniSectorSize), layout_.miniFat.size()));
    miniStreamSize_ = root.size;
    if (root.size == 0) return true;
    return checkDataChain(
        layout_.fat, claims_, root.start, root.size, sectorSize(), fileSize_,
        [&](std::uint32_t s) { return layout_.sectorOffset(s); },
        [&](std::uint32_t s) { layout_.miniStreamSectors.push_back(s); });
  }

  bool checkStream(const DirectoryEntry& stream) {
    if (stream.child != kNoEntry) return false;
    if (stream.size == 0) return true;
    if (stream.size < kMiniStreamCutoff) {
      return checkDataChain(
          layout_.miniFat, miniClaims_, stream.start, stream.size, kMiniSectorSize, miniStreamSize_,
          [](std::uint32_t m) { return std::uint64_t(m) * kMiniSectorSize; }, [](std::uint32_t) {});
    }
    return checkSectorChain(stream.start, stream.size);
  }

  // The entry's name: its units up to the first zero, at most 32.
  static std::size_t entryName(const DirectoryEntry& e, char16_t* name) {
    const std::size_t units = std::min<std::size_t>(e.nameBytes / 2, kMaxEntryNameUnits);
    std::size_t length = 0;
    while (length < units && (name[length] = static_cast<char16_t>(le16(e.bytes + 2 * length))) != 0) ++length;
    return length;
  }

  // Walks the tree from the root entry, one storage at a time, each storage's
  // sibling tree with an explicit stack; every entry is reached at most once.
  bool walkDirectoryTree() {
    const DirectoryEntry root = entry(0);
    if (root.type != kRootEntry || !readMiniStream(root)) return false;
    std::vector<bool> reached(entryCount(), false);
    reached[0] = true;
    struct PendingStorage {
      std::uint32_t storage;     // its number in the directory
      std::uint32_t firstChild;  // entry number of the root of its sibling tree
      std::uint32_t depth;       // 0 for the root
    };
    std::vector<PendingStorage> storages{
        {directory_.addStorage(auidFromDisk(root.bytes + kEntryClsidOffset)), root.child, 0}};
    std::vector<std::uint32_t> siblings;
    char16_t name[kMaxEntryNameUnits];
    while (!storages.empty()) {
      const PendingStorage storage = storages.back();
      storages.pop_back();
      directory_.beginChildren(storage.storage);
      siblings.assign(1, storage.firstChild);
      while (!siblings.empty()) {
        const std::uint32_t index = siblings.back();
        siblings.pop_back();
        if (index == kNoEntry) continue;
        if (index >= reached.size() || reached[index]) return false;
        reached[index] = true;
        const DirectoryEntry e = entry(index);
        if (e.nameBytes > kMaxEntryNameBytes) return false;
        const std::size_t nameLength = entryName(e, name);
        if (e.type == kStorageEntry) {
          if (storage.depth + 1 > kMaxStorageDepth) return false;
          const std::uint32_t child = directory_.addStorage(auidFromDisk(e.bytes + kEntryClsidOffset));
          directory_.addStorageChild(name, nameLength, child);
          storages.push_back({child, e.child, storage.depth + 1});
        } else if (e.type == kStreamEntry && checkStream(e)) {
          directory_.addStreamChild(name, nameLength, e.start, e.size);
        } else {
          return false;
        }
        siblings.push_back(e.left);
        siblings.push_back(e.right);
      }
      directory_.endChildren(storage.storage);
    }
    return true;
  }

  const PositionedFile& file_;
  std::uint64_t fileSize_;
  SectorLayout& layout_;
  Directory& directory_;
  std::uint32_t fatSectorCount_ = 0;
  std::uint32_t firstDirectorySector_ = 0;
  std::uint32_t firstMiniFatSector_ = 0;
  std::uint32_t miniFatSectorCount_ = 0;
  std::uint32_t firstDifatSector_ = 0;
  std::uint64_t miniStreamSize_ = 0;
  std::vector<std::uint32_t> fatSectors_;
  std::vector<std::uint8_t> directoryBytes_;
  SectorClaims claims_{0};
  SectorClaims miniClaims_{0};
};

}  // namespace

bool readStructure(const PositionedFile& file, std::uint64_t fileSize, SectorLayout& layout, Directory& directory) {
  return StructureReader(file, fileSize, layout, directory).run();
}

}  // namespace aafcfb
