// The structural check of a compound file, run before libgsf parses it, so
// that a damaged file (truncated, a sector chain that loops or leaves the
// file, a directory tree with a cycle) is refused instead of half read.
#pragma once

#include <gsf/gsf-input.h>

#include <cstdint>

namespace aafcfb {

// Whether the compound file in `file` is structurally sound:
// - a complete header with the magic, byte order mark 0xFFFE, major version
//   3 with 512-byte sectors or 4 with 4096-byte sectors, 64-byte mini
//   sectors and the 4096-byte mini-stream cutoff;
// - the DIFAT, FAT, directory, mini-FAT and mini-stream chains, and the
//   chain of every stream reachable from the root, lie inside the file, are
//   terminated, never share or revisit a sector, and hold enough sectors for
//   their size; the sectors read (DIFAT, FAT, mini-FAT, directory) are
//   complete;
// - the directory tree reached from the root entry has no cycle, no shared
//   node and no link out of range, holds only storages and streams, and
//   nests storages at most 256 levels below the root.
// Reads only the header, the DIFAT, FAT and mini-FAT sectors and the
// directory; time and memory are linear in their size. Moves the position
// of `file`.
// directoryDepth: the longest chain of directory links (child, left and
// right sibling) from the root entry, which is how deeply a reader that
// follows the links recursively (libgsf does) nests its calls. A storage
// whose children form one long sibling chain makes it as long as the
// storage has children.
bool compoundFileIsSound(GsfInput* file, std::uint32_t& directoryDepth);

}  // namespace aafcfb
