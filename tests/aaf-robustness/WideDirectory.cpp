#include "WideDirectory.h"

#include <algorithm>
#include <cstdio>

#include "DiskLayout.h"

namespace robustness {

using namespace aafcfb::disk;

namespace {

constexpr std::uint32_t kSectorSize = 4096;
constexpr std::uint32_t kFatSector = 0xFFFFFFFD;  // marks a sector of the FAT itself

void put16(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint16_t value) {
  bytes[at] = static_cast<std::uint8_t>(value);
  bytes[at + 1] = static_cast<std::uint8_t>(value >> 8);
}

void put32(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

}  // namespace

std::string childName(std::uint32_t number) {
  char name[16];
  std::snprintf(name, sizeof name, "s%07u", number);
  return name;
}

std::vector<std::uint8_t> rootWithSiblingChain(std::uint32_t count, std::uint8_t childType) {
  const std::uint32_t entries = count + 1;
  const std::uint32_t directorySectors = (entries * kDirectoryEntrySize + kSectorSize - 1) / kSectorSize;
  std::uint32_t fatSectors = 1;
  while (fatSectors * (kSectorSize / 4) < fatSectors + directorySectors) ++fatSectors;
  std::vector<std::uint8_t> file((1 + fatSectors + directorySectors) * std::size_t(kSectorSize), 0);

  // The AAF signature of files with 4096-byte sectors.
  static const std::uint8_t kSignature[16] = {0x01, 0x02, 0x01, 0x0d, 0x00, 0x02, 0x00, 0x00,
                                              0x06, 0x0e, 0x2b, 0x34, 0x03, 0x02, 0x01, 0x01};
  std::copy(std::begin(kMagic), std::end(kMagic), file.begin());
  std::copy(std::begin(kSignature), std::end(kSignature), file.begin() + kHeaderClsidOffset);
  put16(file, 24, 0x3E);  // minor version
  put16(file, kMajorVersionOffset, 4);
  put16(file, kByteOrderOffset, kByteOrderMark);
  put16(file, kSectorShiftOffset, 12);
  put16(file, kMiniSectorShiftOffset, kMiniSectorShift);
  put32(file, 40, directorySectors);  // directory sector count
  put32(file, kFatSectorCountOffset, fatSectors);
  put32(file, kFirstDirectorySectorOffset, fatSectors);  // after the FAT
  put32(file, kMiniStreamCutoffOffset, kMiniStreamCutoff);
  put32(file, kFirstMiniFatSectorOffset, kEndOfChain);  // no mini-FAT
  put32(file, kFirstDifatSectorOffset, kEndOfChain);    // no DIFAT sector
  for (std::uint32_t i = 0; i < kHeaderDifatEntries; ++i) {
    put32(file, kHeaderDifatOffset + 4 * i, i < fatSectors ? i : kFreeSector);
  }

  const std::size_t fat = kSectorSize;
  for (std::uint32_t s = 0; s < fatSectors * (kSectorSize / 4); ++s) put32(file, fat + 4 * s, kFreeSector);
  for (std::uint32_t s = 0; s < fatSectors; ++s) put32(file, fat + 4 * s, kFatSector);
  for (std::uint32_t d = 0; d < directorySectors; ++d) {
    put32(file, fat + 4 * (fatSectors + d), d + 1 < directorySectors ? fatSectors + d + 1 : kEndOfChain);
  }

  const std::size_t directory = (1 + std::size_t(fatSectors)) * kSectorSize;
  auto entry = [&](std::uint32_t index, const std::string& name, std::uint8_t type, std::uint32_t left,
                   std::uint32_t child) {
    const std::size_t at = directory + std::size_t(index) * kDirectoryEntrySize;
    for (std::size_t i = 0; i < name.size(); ++i) put16(file, at + 2 * i, static_cast<std::uint8_t>(name[i]));
    put16(file, at + kEntryNameLengthOffset, static_cast<std::uint16_t>(2 * (name.size() + 1)));
    file[at + kEntryTypeOffset] = type;
    file[at + kEntryTypeOffset + 1] = 1;  // black
    put32(file, at + kEntryLeftOffset, left);
    put32(file, at + kEntryRightOffset, kNoEntry);
    put32(file, at + kEntryChildOffset, child);
    put32(file, at + kEntryStartSectorOffset, kEndOfChain);  // empty: no data
  };
  entry(0, "Root Entry", kRootEntry, kNoEntry, 1);
  for (std::uint32_t i = 1; i <= count; ++i) {
    entry(i, childName(count - i + 1), childType, i < count ? i + 1 : kNoEntry, kNoEntry);
  }
  return file;
}


}  // namespace robustness
