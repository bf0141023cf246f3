// Where a compound file keeps its streams: the sector size, the FAT and
// mini-FAT (each unit's successor in its chain) and the sectors of the mini
// stream, as read and proven sound when the file was opened. Reads the
// bytes of a stream from its chain on demand.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "PositionedFile.h"

namespace aafcfb {

struct SectorLayout {
  std::uint32_t sectorSize = 0;
  // At least the entries of the file's own sectors (of the mini stream's
  // mini sectors); the rest could only name units no chain may reach.
  std::vector<std::uint32_t> fat;
  std::vector<std::uint32_t> miniFat;
  // The sectors of the mini stream, in stream order.
  std::vector<std::uint32_t> miniStreamSectors;

  // Where a sector starts in the file; the header takes the first slot.
  std::uint64_t sectorOffset(std::uint32_t sector) const { return (std::uint64_t(sector) + 1) * sectorSize; }
};

// Reads ranges of streams whose chains the layout holds. Remembers where the
// last read ended in its chain, so reading a stream front to back in pieces
// follows each chain once.
class StreamReader {
 public:
  StreamReader(const PositionedFile& file, const SectorLayout& layout) : file_(file), layout_(layout) {}

  // Reads `count` bytes at `offset` of the stream whose chain starts at
  // `start` and which holds `size` bytes; offset + count must not pass
  // `size`. False when the file no longer holds them.
  bool read(std::uint32_t start, std::uint64_t size, std::uint64_t offset, std::size_t count,
            std::uint8_t* out) const;

 private:
  // One chain: of sectors through the FAT, or of mini sectors through the
  // mini-FAT (streams below the cutoff), and where its units lie in the file.
  struct Chain {
    const std::vector<std::uint32_t>& table;
    std::uint32_t unitBytes;
    bool mini;
  };
  Chain chainOf(std::uint64_t size) const;
  // The file offset of a unit of the chain; false when out of range.
  bool unitOffset(const Chain& chain, std::uint32_t unit, std::uint64_t& offset) const;

  // The unit of a chain that a read reached last.
  struct Cursor {
    std::uint32_t start = 0;
    bool mini = false;
    std::uint64_t position = 0;  // in the chain
    std::uint32_t unit = 0;
    bool valid = false;
  };

  const PositionedFile& file_;
  const SectorLayout& layout_;
  mutable Cursor cursor_;
};

}  // namespace aafcfb
