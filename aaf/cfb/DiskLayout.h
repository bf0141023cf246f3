// Byte layout of a compound file as it lies on disk: the header fields, the
// directory entry fields, the special sector numbers, and little-endian
// readers for them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "AAFTypes.h"

namespace aafcfb::disk {

constexpr std::uint8_t kMagic[8] = {0xd0, 0xcf, 0x11, 0xe0, 0xa1, 0xb1, 0x1a, 0xe1};

// The header: its first 512 bytes are meaningful (a version-4 header fills a
// whole 4096-byte sector, the rest being zero).
constexpr std::size_t kHeaderSize = 512;
constexpr std::size_t kHeaderClsidOffset = 8;
constexpr std::size_t kHeaderClsidEnd = kHeaderClsidOffset + 16;
constexpr std::size_t kMajorVersionOffset = 26;
constexpr std::size_t kByteOrderOffset = 28;
constexpr std::size_t kSectorShiftOffset = 30;
constexpr std::size_t kMiniSectorShiftOffset = 32;
constexpr std::size_t kFatSectorCountOffset = 44;
constexpr std::size_t kFirstDirectorySectorOffset = 48;
constexpr std::size_t kMiniStreamCutoffOffset = 56;
constexpr std::size_t kFirstMiniFatSectorOffset = 60;
constexpr std::size_t kMiniFatSectorCountOffset = 64;
constexpr std::size_t kFirstDifatSectorOffset = 68;
constexpr std::size_t kHeaderDifatOffset = 76;
constexpr std::size_t kHeaderDifatEntries = 109;

constexpr std::uint16_t kByteOrderMark = 0xFFFE;
constexpr std::uint32_t kMiniSectorShift = 6;
constexpr std::uint32_t kMiniSectorSize = 1u << kMiniSectorShift;
constexpr std::uint32_t kMiniStreamCutoff = 4096;

// Sector numbers above kMaxRegularSector are markers, not sectors.
constexpr std::uint32_t kMaxRegularSector = 0xFFFFFFFA;
constexpr std::uint32_t kEndOfChain = 0xFFFFFFFE;
constexpr std::uint32_t kFreeSector = 0xFFFFFFFF;

// Directory entries: 128 bytes each, linked by entry number.
constexpr std::size_t kDirectoryEntrySize = 128;
constexpr std::size_t kEntryNameLengthOffset = 64;
constexpr std::size_t kEntryTypeOffset = 66;
constexpr std::size_t kEntryLeftOffset = 68;
constexpr std::size_t kEntryRightOffset = 72;
constexpr std::size_t kEntryChildOffset = 76;
constexpr std::size_t kEntryClsidOffset = 80;
constexpr std::size_t kEntryStartSectorOffset = 116;
constexpr std::size_t kEntrySizeOffset = 120;
constexpr std::uint16_t kMaxEntryNameBytes = 64;  // 31 UTF-16 units and a terminator
constexpr std::size_t kMaxEntryNameUnits = kMaxEntryNameBytes / 2;
constexpr std::uint32_t kNoEntry = 0xFFFFFFFF;

enum EntryType : std::uint8_t { kUnusedEntry = 0, kStorageEntry = 1, kStreamEntry = 2, kRootEntry = 5 };

inline std::uint16_t le16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | p[1] << 8); }

inline std::uint32_t le32(const std::uint8_t* p) {
  return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24;
}

inline std::uint64_t le64(const std::uint8_t* p) { return le32(p) | std::uint64_t(le32(p + 4)) << 32; }

// A CLSID as stored (Data1, Data2, Data3 little-endian, Data4 as is).
inline aafUID_t auidFromDisk(const std::uint8_t* p) {
  aafUID_t id{};
  id.Data1 = le32(p);
  id.Data2 = le16(p + 4);
  id.Data3 = le16(p + 6);
  std::memcpy(id.Data4, p + 8, sizeof id.Data4);
  return id;
}

}  // namespace aafcfb::disk
