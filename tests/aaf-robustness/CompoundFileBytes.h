// Compound files written byte by byte, for shapes no writer produces: the
// header of a file of 4096-byte sectors with the AAF signature, directory
// entries, and the little-endian fields they are made of.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "DiskLayout.h"

namespace robustness {

constexpr std::uint32_t kSectorSize = 4096;
constexpr std::uint32_t kEntriesPerFatSector = kSectorSize / 4;
// FAT entries that mark a sector of the FAT, of the DIFAT.
constexpr std::uint32_t kFatSectorMark = 0xFFFFFFFD;
constexpr std::uint32_t kDifatSectorMark = 0xFFFFFFFC;

void put16(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint16_t value);
void put32(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t value);

// The header's fields that tell where the file's structures lie.
struct HeaderFields {
  std::uint32_t fatSectors = 0;  // how many
  std::uint32_t firstDirectorySector = aafcfb::disk::kEndOfChain;
  std::uint32_t directorySectors = 0;
  std::uint32_t firstMiniFatSector = aafcfb::disk::kEndOfChain;
  std::uint32_t miniFatSectors = 0;
  std::uint32_t firstDifatSector = aafcfb::disk::kEndOfChain;
  std::uint32_t difatSectors = 0;
  // The FAT sectors the header lists (at most 109); the rest are free.
  std::vector<std::uint32_t> listedFatSectors;
};

// Writes the header into the first kSectorSize bytes of `file`.
void putHeader(std::vector<std::uint8_t>& file, const HeaderFields& fields);

struct EntryFields {
  std::string name;  // ASCII
  std::uint8_t type = aafcfb::disk::kStreamEntry;
  std::uint32_t left = aafcfb::disk::kNoEntry;
  std::uint32_t right = aafcfb::disk::kNoEntry;
  std::uint32_t child = aafcfb::disk::kNoEntry;
  std::uint32_t start = aafcfb::disk::kEndOfChain;
  std::uint64_t size = 0;
};

// Writes a directory entry at `at` of `bytes`.
void putDirectoryEntry(std::vector<std::uint8_t>& bytes, std::size_t at, const EntryFields& entry);

}  // namespace robustness
