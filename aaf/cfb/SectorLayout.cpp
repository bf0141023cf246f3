#include "SectorLayout.h"

#include <algorithm>

#include "DiskLayout.h"

namespace aafcfb {

StreamReader::Chain StreamReader::chainOf(std::uint64_t size) const {
  if (size < disk::kMiniStreamCutoff) return Chain{layout_.miniFat, disk::kMiniSectorSize, true};
  return Chain{layout_.fat, layout_.sectorSize, false};
}

bool StreamReader::unitOffset(const Chain& chain, std::uint32_t unit, std::uint64_t& offset) const {
  if (unit >= chain.table.size()) return false;
  if (!chain.mini) {
    offset = layout_.sectorOffset(unit);
    return true;
  }
  const std::uint64_t inMiniStream = std::uint64_t(unit) * disk::kMiniSectorSize;
  const std::uint64_t sector = inMiniStream / layout_.sectorSize;
  if (sector >= layout_.miniStreamSectors.size()) return false;
  offset = layout_.sectorOffset(layout_.miniStreamSectors[sector]) + inMiniStream % layout_.sectorSize;
  return true;
}

bool StreamReader::read(std::uint32_t start, std::uint64_t size, std::uint64_t offset, std::size_t count,
                        std::uint8_t* out) const {
  if (count == 0) return true;
  if (offset > size || count > size - offset) return false;
  const Chain chain = chainOf(size);
  const std::uint64_t firstPosition = offset / chain.unitBytes;

  // Find the first unit read, from the last read's unit when it lies before
  // it in the same chain. Chains were proven to end after their stream's
  // last unit, so the links followed here exist; they are checked anyway.
  std::uint64_t position = 0;
  std::uint32_t unit = start;
  if (cursor_.valid && cursor_.start == start && cursor_.mini == chain.mini && cursor_.position <= firstPosition) {
    position = cursor_.position;
    unit = cursor_.unit;
  }
  for (; position < firstPosition; ++position) {
    if (unit >= chain.table.size()) return false;
    unit = chain.table[unit];
  }

  // Units that follow each other in the file are read in one go.
  std::uint64_t runOffset = 0;
  std::size_t runLength = 0;
  std::uint8_t* runOut = out;
  std::size_t inUnit = static_cast<std::size_t>(offset % chain.unitBytes);
  for (std::size_t remaining = count;;) {
    std::uint64_t at = 0;
    if (!unitOffset(chain, unit, at)) return false;
    at += inUnit;
    const std::size_t take = std::min<std::size_t>(chain.unitBytes - inUnit, remaining);
    if (runLength > 0 && at != runOffset + runLength) {
      if (!file_.readBuffered(runOffset, runLength, runOut)) return false;
      runOut += runLength;
      runLength = 0;
    }
    if (runLength == 0) runOffset = at;
    runLength += take;
    remaining -= take;
    inUnit = 0;
    if (remaining == 0) break;
    unit = chain.table[unit];
    ++position;
  }
  cursor_ = Cursor{start, chain.mini, position, unit, true};
  return file_.readBuffered(runOffset, runLength, runOut);
}

}  // namespace aafcfb
