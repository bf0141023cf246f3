// Reads the structure of a compound file (header, DIFAT, FAT, mini-FAT,
// the mini stream's sectors and the directory) and proves it sound, so
// that a damaged file is refused when it is opened instead of half read.
#pragma once

#include <cstdint>

#include "Directory.h"
#include "PositionedFile.h"
#include "SectorLayout.h"

namespace aafcfb {

// Whether the compound file of `fileSize` bytes is structurally sound,
// filling the layout and the directory when it is:
// - a complete header with the magic, byte order mark 0xFFFE, major
//   version 3 or 4, sectors of 512 or 4096 bytes (the sector shift decides,
//   whatever the version), 64-byte mini sectors and the 4096-byte
//   mini-stream cutoff;
// - the DIFAT, FAT, directory, mini-FAT and mini-stream chains, and the
//   chain of every stream reachable from the root, lie inside the file, are
//   terminated, never share or revisit a sector, and hold enough sectors for
//   their size; the DIFAT, FAT, mini-FAT and directory sectors lie whole
//   in the file;
// - the directory tree reached from the root entry has no cycle, no shared
//   node and no link out of range, holds only storages and streams with
//   names of at most 32 units, and nests storages at most 256 levels below
//   the root;
// - no storage holds two children of the same name as stored, UTF-16 unit
//   for unit: names that differ only in case, or only in unpaired
//   surrogates (which read as U+FFFD in UTF-8), are distinct.
// Reads only the header, the DIFAT, the FAT sectors whose entries describe
// sectors of the file, the mini-FAT sectors whose entries describe mini
// sectors of the mini stream, and the directory, with the tree walked
// iteratively; time and memory are linear in the size of the file's
// structures (and n log n in the children of a storage, to index and check
// their names), whatever sizes the header claims.
// In files of 512-byte sectors only the low 32 bits of a stream's size
// count.
bool readStructure(const PositionedFile& file, std::uint64_t fileSize, SectorLayout& layout, Directory& directory);

}  // namespace aafcfb
