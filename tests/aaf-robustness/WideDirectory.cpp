/*
 * Builds a whole compound file in memory: the header sector, then the FAT sectors, then the
 * directory sectors, with nothing between them. The FAT sizing loop, the FAT chain and the
 * directory entries all depend on this layout, where sector n starts at byte (n + 1) *
 * kSectorSize.
 */
#include "WideDirectory.h"

#include <cstdio>

#include "CompoundFileBytes.h"

namespace robustness {

using namespace aafcfb::disk;

std::string childName(std::uint32_t number) {
  char name[16];
  // Seven zero-padded digits make text order match number order while counts stay below ten
  // million; e.g. 12 gives s0000012.
  std::snprintf(name, sizeof name, "s%07u", number);
  return name;
}

std::vector<std::uint8_t> rootWithSiblingChain(std::uint32_t count, std::uint8_t childType) {
  const std::uint32_t entries = count + 1;
  const std::uint32_t directorySectors = (entries * kDirectoryEntrySize + kSectorSize - 1) / kSectorSize;
  std::uint32_t fatSectors = 1;
  while (fatSectors * (kSectorSize / 4) < fatSectors + directorySectors) ++fatSectors;
  std::vector<std::uint8_t> file((1 + fatSectors + directorySectors) * std::size_t(kSectorSize), 0);

  HeaderFields header;
  header.directorySectors = directorySectors;
  header.fatSectors = fatSectors;
  header.firstDirectorySector = fatSectors;  // after the FAT
  for (std::uint32_t i = 0; i < fatSectors; ++i) header.listedFatSectors.push_back(i);
  putHeader(file, header);

  const std::size_t fat = kSectorSize;
  for (std::uint32_t s = 0; s < fatSectors * (kSectorSize / 4); ++s) put32(file, fat + 4 * s, kFreeSector);
  // FAT sectors are marked after the free fill, so their own entries overwrite it.
  for (std::uint32_t s = 0; s < fatSectors; ++s) put32(file, fat + 4 * s, kFatSectorMark);
  for (std::uint32_t d = 0; d < directorySectors; ++d) {
    put32(file, fat + 4 * (fatSectors + d), d + 1 < directorySectors ? fatSectors + d + 1 : kEndOfChain);
  }

  const std::size_t directory = (1 + std::size_t(fatSectors)) * kSectorSize;
  putDirectoryEntry(file, directory, {"Root Entry", kRootEntry, kNoEntry, kNoEntry, 1});
  // Entry i names child count - i + 1 and takes entry i + 1 as its left sibling; e.g. count 3
  // gives s0000003, s0000002, s0000001 down the chain, and the last has no sibling.
  for (std::uint32_t i = 1; i <= count; ++i) {
    putDirectoryEntry(file, directory + std::size_t(i) * kDirectoryEntrySize,
                      {childName(count - i + 1), childType, i < count ? i + 1 : kNoEntry});
  }
  return file;
}

}  // namespace robustness
