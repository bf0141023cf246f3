#include "StructureReader.h"

#include <algorithm>
#include <array>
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

class StructureReader {
 public:
  StructureReader(const PositionedFile& file, std::uint64_t fileSize, SectorLayout& layout, Directory& directory)
      : file_(file), fileSize_(fileSize), layout_(layout), directory_(directory) {}

  bool run() { return readHeader() && readFat() && readMiniFatChain() && readDirectoryChain() && readDirectory(); }

 private:
  std::uint32_t sectorSize() const { return layout_.sectorSize; }
  std::uint32_t entriesPerSector() const { return sectorSize() / 4; }

  // Reads whole sectors to `out`, one read for each run of sectors that
  // follow each other in the file; false when the file cuts one short.
  bool readSectors(const std::vector<std::uint32_t>& sectors, std::uint8_t* out) {
    for (std::size_t first = 0; first < sectors.size();) {
      std::size_t last = first + 1;
      while (last < sectors.size() && sectors[last] == sectors[last - 1] + 1) ++last;
      if (!file_.read(layout_.sectorOffset(sectors[first]), (last - first) * sectorSize(), out + first * sectorSize())) {
        return false;
      }
      first = last;
    }
    return true;
  }

  // The 32-bit entries of whole sectors, appended to `table`: read into
  // the table's own memory and put in host byte order there.
  bool appendSectorEntries(const std::vector<std::uint32_t>& sectors, std::vector<std::uint32_t>& table) {
    const std::size_t first = table.size();
    table.resize(first + sectors.size() * entriesPerSector());
    if (!readSectors(sectors, reinterpret_cast<std::uint8_t*>(table.data() + first))) return false;
    for (std::size_t i = first; i < table.size(); ++i) table[i] = le32(reinterpret_cast<const std::uint8_t*>(&table[i]));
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
    fileSectors_ = fileSize_ > sectorSize() ? unitsFor(fileSize_ - sectorSize(), sectorSize()) : 0;
    fatSectorCount_ = le32(h + kFatSectorCountOffset);
    // Each FAT sector is a sector of the file: this also bounds the
    // DIFAT, and so the time taken to list the FAT sectors, by the size of
    // the file.
    if (fatSectorCount_ > fileSectors_) return false;
    // Every sector followed must lie in the file and have a FAT entry.
    claims_ = SectorClaims(std::min(fileSectors_, std::uint64_t(fatSectorCount_) * entriesPerSector()));
    firstDirectorySector_ = le32(h + kFirstDirectorySectorOffset);
    firstMiniFatSector_ = le32(h + kFirstMiniFatSectorOffset);
    miniFatSectorCount_ = le32(h + kMiniFatSectorCountOffset);
    firstDifatSector_ = le32(h + kFirstDifatSectorOffset);
    for (std::size_t i = 0; i < kHeaderDifatEntries; ++i) headerDifat_[i] = le32(h + kHeaderDifatOffset + 4 * i);
    return true;
  }

  // Whether the file holds all of a sector, not only its start.
  bool liesWholeInFile(std::uint32_t sector) const {
    return layout_.sectorOffset(sector) + sectorSize() <= fileSize_;
  }

  // Calls visit(sector) for each FAT sector, in FAT order: the first 109
  // are listed in the header, the others in the DIFAT chain, whose sectors
  // end with the number of the next one. False when visit fails or a DIFAT
  // sector cannot be claimed or read.
  template <typename Visit>
  bool forEachFatSector(Visit visit) {
    std::uint32_t listed = 0;
    for (; listed < fatSectorCount_ && listed < kHeaderDifatEntries; ++listed) {
      if (!visit(headerDifat_[listed])) return false;
    }
    const std::uint32_t perSector = entriesPerSector() - 1;
    std::vector<std::uint8_t> s(sectorSize());
    std::uint32_t difatSector = firstDifatSector_;
    while (listed < fatSectorCount_) {
      if (!claims_.claim(difatSector) || !file_.read(layout_.sectorOffset(difatSector), s.size(), s.data())) {
        return false;
      }
      for (std::uint32_t i = 0; i < perSector && listed < fatSectorCount_; ++i, ++listed) {
        if (!visit(le32(s.data() + 4 * i))) return false;
      }
      difatSector = le32(s.data() + 4 * perSector);
    }
    return true;
  }

  // Every FAT sector is claimed, but only the entries that describe the
  // file's own sectors are read: the others could only name sectors beyond
  // its end, which no chain may reach. So a FAT that claims far more than
  // the file holds costs neither the time nor the memory of reading it.
  bool readFat() {
    const std::uint64_t sectorsToRead = unitsFor(fileSectors_, entriesPerSector());
    std::vector<std::uint32_t> fatSectors;
    const bool listed = forEachFatSector([&](std::uint32_t fatSector) {
      if (fatSectors.size() < sectorsToRead) fatSectors.push_back(fatSector);
      return claims_.claim(fatSector) && liesWholeInFile(fatSector);
    });
    return listed && appendSectorEntries(fatSectors, layout_.fat);
  }

  // A file without small streams may have no mini-FAT, its first sector
  // given as either marker. Its chain is claimed here; its entries are read
  // with the mini stream, whose size says how many are needed.
  bool readMiniFatChain() {
    const bool noMiniFat = firstMiniFatSector_ == kEndOfChain || firstMiniFatSector_ == kFreeSector;
    if (miniFatSectorCount_ == 0 && noMiniFat) return true;
    return claimChain(firstMiniFatSector_, miniFatSectors_) && miniFatSectors_.size() >= miniFatSectorCount_;
  }

  bool readDirectoryChain() { return claimChain(firstDirectorySector_, directorySectors_) && !directorySectors_.empty(); }

  // Claims the FAT chain from `start`, each sector whole in the file,
  // appending its sectors to `sectors`.
  bool claimChain(std::uint32_t start, std::vector<std::uint32_t>& sectors) {
    std::uint64_t length = 0;
    return followChain(layout_.fat, claims_, start, length, [&](std::uint32_t s, std::uint64_t) {
      sectors.push_back(s);
      return liesWholeInFile(s);
    });
  }

  // Calls visit(entry number, entry bytes) for every entry of the directory
  // in order, reading it a few sectors at a time into one buffer; false
  // when a read fails or visit does.
  template <typename Visit>
  bool forEachEntry(Visit visit) {
    constexpr std::size_t kChunkBytes = 64 * 1024;
    const std::size_t chunkSectors = std::max<std::size_t>(1, kChunkBytes / sectorSize());
    std::vector<std::uint8_t> chunk(std::min(chunkSectors, directorySectors_.size()) * sectorSize());
    std::uint32_t index = 0;
    for (std::size_t first = 0; first < directorySectors_.size();) {
      std::size_t last = first + 1;
      while (last < directorySectors_.size() && last - first < chunkSectors &&
             directorySectors_[last] == directorySectors_[last - 1] + 1) {
        ++last;
      }
      const std::size_t bytes = (last - first) * sectorSize();
      if (!file_.read(layout_.sectorOffset(directorySectors_[first]), bytes, chunk.data())) return false;
      for (std::size_t at = 0; at < bytes; at += kDirectoryEntrySize, ++index) {
        if (!visit(index, chunk.data() + at)) return false;
      }
      first = last;
    }
    return true;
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

  // The mini stream, and the mini-FAT entries of its mini sectors: the
  // others could only name mini sectors beyond its end, which no chain may
  // reach.
  bool readMiniStream(std::uint32_t start, std::uint64_t size) {
    const std::uint64_t miniSectors = unitsFor(size, kMiniSectorSize);
    const std::uint64_t sectorsToRead = unitsFor(miniSectors, entriesPerSector());
    if (miniFatSectors_.size() > sectorsToRead) miniFatSectors_.resize(sectorsToRead);
    if (!appendSectorEntries(miniFatSectors_, layout_.miniFat)) return false;
    miniClaims_ = SectorClaims(std::min<std::uint64_t>(miniSectors, layout_.miniFat.size()));
    miniStreamSize_ = size;
    if (size == 0) return true;
    return checkSectorChain(start, size, [&](std::uint32_t s) { layout_.miniStreamSectors.push_back(s); });
  }

  // A chain of whole sectors through the FAT, as checkDataChain.
  template <typename Visit>
  bool checkSectorChain(std::uint32_t start, std::uint64_t size, Visit visit) {
    return checkDataChain(
        layout_.fat, claims_, start, size, sectorSize(), fileSize_,
        [&](std::uint32_t s) { return layout_.sectorOffset(s); }, visit);
  }

  bool checkStream(std::uint32_t start, std::uint64_t size) {
    if (size == 0) return true;
    if (size < kMiniStreamCutoff) {
      return checkDataChain(
          layout_.miniFat, miniClaims_, start, size, kMiniSectorSize, miniStreamSize_,
          [](std::uint32_t m) { return std::uint64_t(m) * kMiniSectorSize; }, [](std::uint32_t) {});
    }
    return checkSectorChain(start, size, [](std::uint32_t) {});
  }

  // First pass over the directory: the links and kind of every entry.
  bool readLinks() {
    links_.reserve(directorySectors_.size() * (sectorSize() / kDirectoryEntrySize));
    return forEachEntry([&](std::uint32_t, const std::uint8_t* e) {
      const std::uint16_t nameBytes = le16(e + kEntryNameLengthOffset);
      links_.push_back(Links{le32(e + kEntryLeftOffset), le32(e + kEntryRightOffset), le32(e + kEntryChildOffset),
                             e[kEntryTypeOffset], nameBytes > kMaxEntryNameBytes});
      if (e[kEntryTypeOffset] == kStorageEntry) ++storageEntries_;
      if (e[kEntryTypeOffset] != kUnusedEntry) nameUnits_ += std::min<std::size_t>(nameBytes / 2, kMaxEntryNameUnits);
      return true;
    });
  }

  // Walks the tree from the root entry, one storage at a time, each storage's
  // sibling tree with an explicit stack; every entry is reached at most once
  // and given its slot in the directory.
  bool walkDirectoryTree() {
    if (links_.empty() || links_[0].type != kRootEntry) return false;
    slots_.assign(links_.size(), kNoSlot);
    directory_.reserve(storageEntries_ + 1, links_.size() - 1, nameUnits_);
    struct PendingStorage {
      std::uint32_t storage;     // its number in the directory
      std::uint32_t firstChild;  // entry number of the root of its sibling tree
      std::uint32_t depth;       // 0 for the root
    };
    std::vector<PendingStorage> storages{{directory_.addStorage(), links_[0].child, 0}};
    std::vector<bool> reached(links_.size(), false);
    reached[0] = true;
    std::vector<std::uint32_t> siblings;
    std::vector<std::uint32_t> children;
    std::size_t slotCount = 0;
    while (!storages.empty()) {
      const PendingStorage storage = storages.back();
      storages.pop_back();
      children.clear();
      siblings.assign(1, storage.firstChild);
      while (!siblings.empty()) {
        const std::uint32_t index = siblings.back();
        siblings.pop_back();
        if (index == kNoEntry) continue;
        if (index >= links_.size() || reached[index]) return false;
        reached[index] = true;
        const Links& e = links_[index];
        if (e.nameTooLong) return false;
        if (e.type == kStorageEntry) {
          if (storage.depth + 1 > kMaxStorageDepth) return false;
        } else if (e.type != kStreamEntry || e.child != kNoEntry) {
          return false;
        }
        children.push_back(index);
        siblings.push_back(e.left);
        siblings.push_back(e.right);
      }
      const auto first = static_cast<std::uint32_t>(slotCount);
      directory_.addChildSlots(storage.storage, static_cast<std::uint32_t>(children.size()));
      slotCount += children.size();
      for (std::size_t k = 0; k < children.size(); ++k) {
        const std::uint32_t index = children[k];
        slots_[index] = first + static_cast<std::uint32_t>(k);
        if (links_[index].type != kStorageEntry) continue;
        Directory::Entry& slot = directory_.slot(slots_[index]);
        slot.isStorage = true;
        slot.startOrStorage = directory_.addStorage();
        storages.push_back({slot.startOrStorage, links_[index].child, storage.depth + 1});
      }
    }
    return true;
  }

  // Second pass: the name, class id, and stream chain of every entry
  // reached, each stream's chain proven.
  bool readEntries() {
    char16_t name[kMaxEntryNameUnits];
    return forEachEntry([&](std::uint32_t index, const std::uint8_t* e) {
      const std::uint32_t start = le32(e + kEntryStartSectorOffset);
      const std::uint64_t storedSize = le64(e + kEntrySizeOffset);
      // Files of 512-byte sectors hold a 32-bit size; the high half may be garbage.
      const std::uint64_t size = sectorSize() == 512 ? storedSize & 0xFFFFFFFFu : storedSize;
      if (index == 0) {
        directory_.setClsid(Directory::kRoot, auidFromDisk(e + kEntryClsidOffset));
        return readMiniStream(start, size);
      }
      if (slots_[index] == kNoSlot) return true;
      Directory::Entry& slot = directory_.slot(slots_[index]);
      const std::size_t units = std::min<std::size_t>(le16(e + kEntryNameLengthOffset) / 2, kMaxEntryNameUnits);
      std::size_t length = 0;
      while (length < units && (name[length] = static_cast<char16_t>(le16(e + 2 * length))) != 0) ++length;
      directory_.setName(slot, name, length);
      if (slot.isStorage) {
        directory_.setClsid(slot.startOrStorage, auidFromDisk(e + kEntryClsidOffset));
        return true;
      }
      slot.startOrStorage = start;
      slot.sizeLow = static_cast<std::uint32_t>(size);
      slot.sizeHigh = static_cast<std::uint32_t>(size >> 32);
      return checkStream(start, size);
    });
  }

  bool readDirectory() {
    if (!readLinks() || !walkDirectoryTree() || !readEntries()) return false;
    directory_.sortChildren();
    return directory_.childNamesUnique();
  }

  // What the walk needs of an entry.
  struct Links {
    std::uint32_t left;
    std::uint32_t right;
    std::uint32_t child;
    std::uint8_t type;
    bool nameTooLong;
  };
  static constexpr std::uint32_t kNoSlot = 0xFFFFFFFF;

  const PositionedFile& file_;
  std::uint64_t fileSize_;
  SectorLayout& layout_;
  Directory& directory_;
  std::uint32_t fatSectorCount_ = 0;
  std::uint32_t firstDirectorySector_ = 0;
  std::uint32_t firstMiniFatSector_ = 0;
  std::uint32_t miniFatSectorCount_ = 0;
  std::uint32_t firstDifatSector_ = 0;
  std::uint64_t fileSectors_ = 0;
  std::uint64_t miniStreamSize_ = 0;
  std::array<std::uint32_t, kHeaderDifatEntries> headerDifat_{};
  std::vector<std::uint32_t> miniFatSectors_;
  std::vector<std::uint32_t> directorySectors_;
  std::vector<Links> links_;
  std::vector<std::uint32_t> slots_;  // of each entry reached, in the directory
  std::size_t storageEntries_ = 0;
  std::size_t nameUnits_ = 0;
  SectorClaims claims_{0};
  SectorClaims miniClaims_{0};
};

}  // namespace

bool readStructure(const PositionedFile& file, std::uint64_t fileSize, SectorLayout& layout, Directory& directory) {
  return StructureReader(file, fileSize, layout, directory).run();
}

}  // namespace aafcfb
