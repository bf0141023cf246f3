#include "StructureCheck.h"

#include <algorithm>
#include <cstdint>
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
};

class StructureChecker {
 public:
  explicit StructureChecker(GsfInput* file)
      : file_(file), fileSize_(static_cast<std::uint64_t>(gsf_input_size(file))) {}

  bool run() { return readHeader() && readFat() && readMiniFat() && readDirectoryChain() && walkDirectoryTree(); }

  std::uint32_t directoryDepth() const { return directoryDepth_; }

 private:
  // `length` bytes at `offset`, or null when the file ends before them. The
  // pointer is valid until the next read.
  const std::uint8_t* bytes(std::uint64_t offset, std::uint64_t length) {
    if (offset > fileSize_ || length > fileSize_ - offset) return nullptr;
    if (gsf_input_seek(file_, static_cast<gsf_off_t>(offset), G_SEEK_SET)) return nullptr;
    return gsf_input_read(file_, static_cast<size_t>(length), nullptr);
  }

  std::uint64_t sectorOffset(std::uint32_t sector) const { return (std::uint64_t(sector) + 1) * sectorSize_; }

  // A whole sector, or null when the file cuts it short.
  const std::uint8_t* sector(std::uint32_t index) { return bytes(sectorOffset(index), sectorSize_); }

  bool readHeader() {
    const std::uint8_t* h = bytes(0, kHeaderSize);
    if (!h || std::memcmp(h, kMagic, sizeof kMagic) != 0) return false;
    const std::uint16_t major = le16(h + kMajorVersionOffset);
    const std::uint16_t sectorShift = le16(h + kSectorShiftOffset);
    if (!((major == 3 && sectorShift == 9) || (major == 4 && sectorShift == 12))) return false;
    if (le16(h + kByteOrderOffset) != kByteOrderMark || le16(h + kMiniSectorShiftOffset) != kMiniSectorShift ||
        le32(h + kMiniStreamCutoffOffset) != kMiniStreamCutoff) {
      return false;
    }
    sectorSize_ = 1u << sectorShift;
    version3_ = major == 3;
    // Sectors that start inside the file; the header takes the first slot.
    const std::uint64_t fileSectors = fileSize_ > sectorSize_ ? unitsFor(fileSize_ - sectorSize_, sectorSize_) : 0;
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

  std::uint32_t entriesPerSector() const { return sectorSize_ / 4; }

  // The FAT sectors beyond the header's 109 are listed in the DIFAT chain,
  // whose sectors end with the number of the next one.
  bool readDifatChain() {
    const std::uint32_t perSector = entriesPerSector() - 1;
    std::uint32_t difatSector = firstDifatSector_;
    while (fatSectors_.size() < fatSectorCount_) {
      if (!claims_.claim(difatSector)) return false;
      const std::uint8_t* s = sector(difatSector);
      if (!s) return false;
      for (std::uint32_t i = 0; i < perSector && fatSectors_.size() < fatSectorCount_; ++i) {
        fatSectors_.push_back(le32(s + 4 * i));
      }
      difatSector = le32(s + 4 * perSector);
    }
    return true;
  }

  bool appendSectorEntries(std::uint32_t index, std::vector<std::uint32_t>& table) {
    const std::uint8_t* s = sector(index);
    if (!s) return false;
    for (std::uint32_t i = 0; i < entriesPerSector(); ++i) table.push_back(le32(s + 4 * i));
    return true;
  }

  bool readFat() {
    if (!readDifatChain()) return false;
    fat_.reserve(std::size_t(fatSectorCount_) * entriesPerSector());
    for (std::uint32_t fatSector : fatSectors_) {
      if (!claims_.claim(fatSector) || !appendSectorEntries(fatSector, fat_)) return false;
    }
    return true;
  }

  // A file without small streams may have no mini-FAT, its first sector
  // given as either marker.
  bool readMiniFat() {
    const bool noMiniFat = firstMiniFatSector_ == kEndOfChain || firstMiniFatSector_ == kFreeSector;
    if (miniFatSectorCount_ == 0 && noMiniFat) return true;
    std::uint64_t length = 0;
    return followChain(fat_, claims_, firstMiniFatSector_, length,
                       [&](std::uint32_t s, std::uint64_t) { return appendSectorEntries(s, miniFat_); }) &&
           length >= miniFatSectorCount_;
  }

  bool readDirectoryChain() {
    std::uint64_t length = 0;
    return followChain(fat_, claims_, firstDirectorySector_, length,
                       [&](std::uint32_t s, std::uint64_t) {
                         directorySectors_.push_back(s);
                         return sector(s) != nullptr;
                       }) &&
           length > 0;
  }

  std::uint64_t entryCount() const {
    return std::uint64_t(directorySectors_.size()) * (sectorSize_ / kDirectoryEntrySize);
  }

  DirectoryEntry entry(std::uint32_t index) {
    const std::uint32_t perSector = sectorSize_ / kDirectoryEntrySize;
    const std::uint64_t offset =
        sectorOffset(directorySectors_[index / perSector]) + std::uint64_t(index % perSector) * kDirectoryEntrySize;
    // The directory sectors were found complete, so this read succeeds.
    const std::uint8_t* e = bytes(offset, kDirectoryEntrySize);
    const std::uint64_t size = le64(e + kEntrySizeOffset);
    return DirectoryEntry{e[kEntryTypeOffset], le16(e + kEntryNameLengthOffset), le32(e + kEntryLeftOffset),
                          le32(e + kEntryRightOffset), le32(e + kEntryChildOffset), le32(e + kEntryStartSectorOffset),
                          // Version-3 files hold a 32-bit size; the high half may be garbage.
                          version3_ ? size & 0xFFFFFFFFu : size};
  }

  // A chain of units (sectors or mini sectors) of `unitBytes` each through
  // `table` that must hold `size` bytes: enough units, each of those in use
  // (starting at unitOffset(unit)) whole before `dataEnd`, as libgsf reads
  // whole units.
  template <typename UnitOffset>
  bool checkDataChain(const std::vector<std::uint32_t>& table, SectorClaims& claims, std::uint32_t start,
                      std::uint64_t size, std::uint64_t unitBytes, std::uint64_t dataEnd, UnitOffset unitOffset) {
    const std::uint64_t needed = unitsFor(size, unitBytes);
    std::uint64_t length = 0;
    const bool followed = followChain(table, claims, start, length, [&](std::uint32_t unit, std::uint64_t position) {
      return position >= needed || unitOffset(unit) + unitBytes <= dataEnd;
    });
    return followed && length >= needed;
  }

  bool checkMiniStream(const DirectoryEntry& root) {
    miniClaims_ = SectorClaims(std::min<std::uint64_t>(unitsFor(root.size, kMiniSectorSize), miniFat_.size()));
    miniStreamSize_ = root.size;
    if (root.size == 0) return true;
    return checkDataChain(fat_, claims_, root.start, root.size, sectorSize_, fileSize_,
                          [&](std::uint32_t s) { return sectorOffset(s); });
  }

  bool checkStream(const DirectoryEntry& stream) {
    if (stream.child != kNoEntry) return false;
    if (stream.size == 0) return true;
    if (stream.size < kMiniStreamCutoff) {
      return checkDataChain(miniFat_, miniClaims_, stream.start, stream.size, kMiniSectorSize, miniStreamSize_,
                            [](std::uint32_t m) { return std::uint64_t(m) * kMiniSectorSize; });
    }
    return checkDataChain(fat_, claims_, stream.start, stream.size, sectorSize_, fileSize_,
                          [&](std::uint32_t s) { return sectorOffset(s); });
  }

  // Walks the tree from the root entry with an explicit stack, each entry
  // reached at most once, keeping the nesting depth of storages and the
  // number of links followed.
  bool walkDirectoryTree() {
    const DirectoryEntry root = entry(0);
    if (root.type != kRootEntry || !checkMiniStream(root)) return false;
    std::vector<bool> reached(entryCount(), false);
    reached[0] = true;
    struct Pending {
      std::uint32_t index;
      std::uint32_t depth;  // of the storage the entry lies in: 0 for the root
      std::uint32_t links;  // followed from the root entry to reach it
    };
    std::vector<Pending> pending{{root.child, 0, 1}};
    while (!pending.empty()) {
      const Pending next = pending.back();
      pending.pop_back();
      if (next.index == kNoEntry) continue;
      if (next.index >= reached.size() || reached[next.index]) return false;
      reached[next.index] = true;
      directoryDepth_ = std::max(directoryDepth_, next.links);
      const DirectoryEntry e = entry(next.index);
      if (e.nameBytes > kMaxEntryNameBytes) return false;
      if (e.type == kStorageEntry) {
        if (next.depth + 1 > kMaxStorageDepth) return false;
        pending.push_back({e.child, next.depth + 1, next.links + 1});
      } else if (e.type != kStreamEntry || !checkStream(e)) {
        return false;
      }
      pending.push_back({e.left, next.depth, next.links + 1});
      pending.push_back({e.right, next.depth, next.links + 1});
    }
    return true;
  }

  GsfInput* file_;
  std::uint64_t fileSize_;
  std::uint32_t sectorSize_ = 0;
  bool version3_ = false;
  std::uint32_t fatSectorCount_ = 0;
  std::uint32_t firstDirectorySector_ = 0;
  std::uint32_t firstMiniFatSector_ = 0;
  std::uint32_t miniFatSectorCount_ = 0;
  std::uint32_t firstDifatSector_ = 0;
  std::uint64_t miniStreamSize_ = 0;
  std::uint32_t directoryDepth_ = 0;
  std::vector<std::uint32_t> fatSectors_;
  std::vector<std::uint32_t> fat_;
  std::vector<std::uint32_t> miniFat_;
  std::vector<std::uint32_t> directorySectors_;
  SectorClaims claims_{0};
  SectorClaims miniClaims_{0};
};

}  // namespace

bool compoundFileIsSound(GsfInput* file, std::uint32_t& directoryDepth) {
  StructureChecker checker(file);
  const bool sound = checker.run();
  directoryDepth = checker.directoryDepth();
  return sound;
}

}  // namespace aafcfb
